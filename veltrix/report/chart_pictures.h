#pragma once

#include <array>
#include <string>
#include <vector>

#include "veltrix/report/report_input.h"
#include "veltrix/report/report_options.h"

namespace veltrix {

// The eight chart pictures of the report, by number.
enum class ChartPictureNumber {
    SpeedVsDepth = 1,         // Chart1
    DepthVsTime = 2,          // Chart2
    PressureTemperature = 3,  // Chart3
    GradientPlot = 4,         // GradiChart
    WholeMerge = 5,           // Chart4
    SelectedRun = 6,          // Chart5
    CclRtd = 7,               // CCL_Chart
    Spinner = 8               // Spinner_chart
};

struct ChartPicture {
    ChartPictureNumber number;
    // The option that prints it.
    ReportOption option;
    // Its distance from the left edge of the page.
    int left;
};

const std::array<ChartPicture, 8>& chartPictures();
const ChartPicture& chartPicture(ChartPictureNumber number);

// The fixed name a picture is saved under in the report's picture folder: "plot01.svg" and on.
std::string pictureFileName(ChartPictureNumber number);

// The pictures of the checked chart options: these are saved before the report window shows.
std::vector<ChartPictureNumber> picturesToSave(const ReportOptions& options);

// The title printed above a picture; the pressure and CCL titles follow the shown series.
std::string pictureTitle(ChartPictureNumber number, const SeriesShown& shown);

// The titles of the pressure and CCL data reports, by the same rule.
std::string pressureReportTitle(const SeriesShown& shown);
std::string cclReportTitle(const SeriesShown& shown);

}  // namespace veltrix
