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
        folder_.reset();
        return rvx::fail(
            rvx::trText("Report", "Unable to make a temporary folder for the chart pictures."));
    }
    return std::filesystem::path(folder_->path().toStdString());
}

void ChartPictureFolder::remove() {
    folder_.reset();
}

rvx::Status saveChartPicture(QCustomPlot& chart, const std::filesystem::path& path) {
    const QString file = QString::fromStdString(path.string());
    {
        QSvgGenerator generator;
        generator.setFileName(file);
        generator.setSize(QSize(kChartPicturePixels, kChartPicturePixels));
        generator.setViewBox(QRect(0, 0, kChartPicturePixels, kChartPicturePixels));
        generator.setTitle(chart.objectName());
        QCPPainter painter;
        if (!painter.begin(&generator)) {
            return rvx::fail(rvx::trText("Report", "Unable to save the chart picture ") +
                             path.string());
        }
        chart.toPainter(&painter, kChartPicturePixels, kChartPicturePixels);
    }
    std::error_code error;
    if (std::filesystem::file_size(path, error) == 0 || error) {
        return rvx::fail(rvx::trText("Report", "Unable to save the chart picture ") +
                         path.string());
    }
    return rvx::ok();
}

}  // namespace veltrix
