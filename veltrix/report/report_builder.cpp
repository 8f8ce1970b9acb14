/*
 * Builds the report's pages in one pass through a PageWriter set up for the printer's paper (or
 * the configured one) and for a page decoration taken from the well information. Text sections
 * print by their options, then the pictures, then the lists of data points. A missing chart
 * picture ends the pass: its error goes into the result and the data lists are skipped, but the
 * pages written before it are still returned.
 */
#include "veltrix/report/report_builder.h"

#include <array>

#include "common/fixed_text.h"
#include "veltrix/report/report_sections.h"

namespace veltrix {
namespace {

// Rows 1, 2, 3 and 6 of the well information: "Well", "Field ", "Reservoir" and "DATUM (MD)"
// with the default labels.
PageDecoration decorationOf(const ReportInput& input) {
    PageDecoration decoration;
    decoration.coverFirst = input.options.has(ReportOption::CoverPage);
    decoration.logoAspect = input.logoAspect;
    for (const int row : {1, 2, 3, 6}) {
        // A shorter well information table just gives fewer header lines; with six rows, row 6 is
        // dropped and rows 1 to 3 stay.
        if (row < input.wellInfo.rowCount()) {
            decoration.headerLines.emplace_back(input.wellInfo.cell(row, WellInfo::LabelColumn),
                                                input.wellInfo.cell(row, WellInfo::ValueColumn));
        }
    }
    return decoration;
}

bool gradientPlotPrints(const GradientTable& table) {
    // The plot needs at least two rows and a row-1 pressure gradient that is not blank after
    // trimming, so a checked option alone does not print it.
    return table.rowCount() > 1 &&
           !rvx::trim(table.cell(1, GradientTable::PressureGradientColumn)).empty();
}

// The picture sections in their order, the gradient table between the gradient plot and the
// merge pictures.
rvx::Status writePictures(PageWriter& pages, const ReportInput& input) {
    const ReportOptions& options = input.options;
    using N = ChartPictureNumber;
    for (const N number : {N::SpeedVsDepth, N::DepthVsTime, N::CclRtd, N::Spinner,
                           N::PressureTemperature, N::GradientPlot}) {
        if (!options.has(chartPicture(number).option)) continue;
        if (number == N::GradientPlot && !gradientPlotPrints(input.gradients)) continue;
        // The first failing picture is returned at once, so the later pictures and the gradient
        // table are not written.
        if (rvx::Status written = writePicturePage(pages, input, number); !written) return written;
    }
    if (options.has(ReportOption::GradientTable)) writeGradientTable(pages, input);
    for (const N number : {N::WholeMerge, N::SelectedRun}) {
        if (!options.has(chartPicture(number).option)) continue;
        if (number == N::SelectedRun && !input.selectedRunHasPoints) continue;
        if (rvx::Status written = writePicturePage(pages, input, number); !written) return written;
    }
    return rvx::ok();
}

}  // namespace

ReportBuild buildReport(const ReportInput& input) {
    const ReportOptions& options = input.options;
    // A printer's paper wins over the stored index; a stored index outside the list gives Letter
    // through paperAt.
    const PaperType paper = input.printerPaper.value_or(paperAt(options.paperIndex));
    PageWriter pages(geometryOf(paper), decorationOf(input));
    if (options.has(ReportOption::CoverPage)) writeCoverPage(pages, input);
    if (options.has(ReportOption::WellInformation)) writeWellInformation(pages, input);
    if (options.has(ReportOption::JobLog)) writeJobLog(pages, input);
    if (options.has(ReportOption::ToolString)) writeToolString(pages, input);
    // The paper and geometry are captured before the pictures so the result carries them even when
    // building stops.
    ReportBuild build{{paper, pages.geometry(), {}}, std::nullopt};
    if (rvx::Status pictures = writePictures(pages, input); !pictures) {
        build.stop = pictures.error();
    } else {
        for (const DataReport report : {DataReport::Depth, DataReport::Ccl, DataReport::Spinner,
                                        DataReport::Pressure, DataReport::Merge}) {
            if (options.has(optionOf(report))) writeDataReport(pages, input, report);
        }
    }
    // The pages are taken on both paths, so a stopped build keeps what was written before the
    // failure.
    build.document.pages = pages.takePages();
    return build;
}

}  // namespace veltrix
