/*
 * Saves chart pictures as square SVG files in a temporary folder for the report.
 * ChartPictureFolder makes the folder on the first call to path() and drops it on remove() or
 * destruction. saveChartPictures renders each requested chart into that folder and stops at the
 * first missing chart or failed save.
 */
#include "veltrix/app/chart_picture_files.h"

#include <QSvgGenerator>
#include <QTemporaryDir>

#include "common/text_catalogue.h"
#include "veltrix/app/qcustomplot_header.h"

namespace veltrix {

ChartPictureFolder::ChartPictureFolder() = default;
ChartPictureFolder::~ChartPictureFolder() = default;

rvx::Result<std::filesystem::path> ChartPictureFolder::path() {
    if (!folder_) folder_ = std::make_unique<QTemporaryDir>();
    if (!folder_->isValid()) {
        // A folder that could not be made is dropped, so the next call tries again with a new one.
        folder_.reset();
        return rvx::fail(
            rvx::trText("Report", "Unable to make a temporary folder for the chart pictures."));
    }
    return std::filesystem::path(folder_->path().toStdString());
}

void ChartPictureFolder::remove() {
    folder_.reset();
}

namespace {

rvx::Error saveFailure(const std::filesystem::path& path) {
    return rvx::fail(rvx::trText("Report", "Unable to save the chart picture ") + path.string());
}

rvx::Status saveChartPicture(QCustomPlot& chart, int side, const std::filesystem::path& path) {
    {
        QSvgGenerator generator;
        generator.setFileName(QString::fromStdString(path.string()));
        generator.setSize(QSize(side, side));
        generator.setViewBox(QRect(0, 0, side, side));
        generator.setTitle(chart.objectName());
        QCPPainter painter;
        if (!painter.begin(&generator)) return saveFailure(path);
        chart.toPainter(&painter, side, side);
    }
    std::error_code error;
    // An empty file and a size that cannot be read both count as a failed save.
    if (std::filesystem::file_size(path, error) == 0 || error) return saveFailure(path);
    return rvx::ok();
}

}  // namespace

int chartPicturePixels(ChartPictureNumber number) {
    const bool stackedAxes =
        number == ChartPictureNumber::WholeMerge || number == ChartPictureNumber::SelectedRun;
    // Merge and selected-run pictures stack several axes, so they get 840 pixels a side instead of
    // 560.
    return stackedAxes ? 840 : 560;
}

rvx::Status saveChartPictures(const std::vector<ChartPictureNumber>& numbers,
                              const ChartOfPicture& chartOf, const std::filesystem::path& folder) {
    for (const ChartPictureNumber number : numbers) {
        QCustomPlot* chart = chartOf(number);
        if (!chart) {
            return rvx::fail(rvx::trText("Report", "There is no chart to print as ") + "\"" +
                             pictureTitle(number, {}) + "\"");
        }
        const rvx::Status saved =
            saveChartPicture(*chart, chartPicturePixels(number), folder / pictureFileName(number));
        if (!saved) return saved;
    }
    return rvx::ok();
}

}  // namespace veltrix
