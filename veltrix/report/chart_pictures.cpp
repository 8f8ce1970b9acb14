/*
 * Holds the fixed table of the eight report chart pictures, each with the option that prints it
 * and its distance from the page's left edge. From that table it derives which pictures to save,
 * their file names and their titles. The table is in picture-number order, so a number indexes it
 * at number minus one. The pressure and CCL pictures and data reports choose between a combined
 * and a single-series title by which of their two series are shown.
 */
#include "veltrix/report/chart_pictures.h"

#include <cstdio>

namespace veltrix {
namespace {

// Entry order must follow ChartPictureNumber from 1 to 8, since chartPicture indexes by number
// minus one.
constexpr std::array<ChartPicture, 8> kPictures{{
    {ChartPictureNumber::SpeedVsDepth, ReportOption::SpeedVsDepth, 50},
    {ChartPictureNumber::DepthVsTime, ReportOption::SpeedDepthVsTime, 1000},
    {ChartPictureNumber::PressureTemperature, ReportOption::PressureChart, 50},
    {ChartPictureNumber::GradientPlot, ReportOption::GradientPlot, 50},
    {ChartPictureNumber::WholeMerge, ReportOption::MergeVsTime, 1000},
    {ChartPictureNumber::SelectedRun, ReportOption::SelectedRunPlot, 1000},
    {ChartPictureNumber::CclRtd, ReportOption::CclChart, 50},
    {ChartPictureNumber::Spinner, ReportOption::SpinnerChart, 50},
}};

// Both shown or neither: the pair's title; one alone: its own.
std::string pairTitle(bool first, bool second, const char* both, const char* firstOnly,
                      const char* secondOnly) {
    // Both shown, and also neither shown, fall through to the combined title.
    if (first && !second) return firstOnly;
    if (second && !first) return secondOnly;
    return both;
}

}  // namespace

const std::array<ChartPicture, 8>& chartPictures() {
    return kPictures;
}

const ChartPicture& chartPicture(ChartPictureNumber number) {
    // SpeedVsDepth (1) reads entry 0 and Spinner (8) reads entry 7.
    return kPictures[static_cast<std::size_t>(number) - 1];
}

std::string pictureFileName(ChartPictureNumber number) {
    char name[16];
    // The number is padded to two digits, so picture 7 becomes "plot07.svg".
    std::snprintf(name, sizeof name, "plot%02d.svg", static_cast<int>(number));
    return name;
}

std::vector<ChartPictureNumber> picturesToSave(const ReportOptions& options) {
    std::vector<ChartPictureNumber> numbers;
    for (const ChartPicture& picture : kPictures) {
        // Numbers come out in table order, not in the order the options were checked.
        if (options.has(picture.option)) numbers.push_back(picture.number);
    }
    return numbers;
}

std::string pictureTitle(ChartPictureNumber number, const SeriesShown& shown) {
    switch (number) {
        case ChartPictureNumber::SpeedVsDepth:
            return "Speed Vs. Depth Plot";
        case ChartPictureNumber::DepthVsTime:
            return "Depth Vs. Time Plot";
        case ChartPictureNumber::PressureTemperature:
            // The picture titles keep two spaces before "Plot"; the data report titles below have
            // one.
            return pairTitle(shown.pressure, shown.temperature, "Pressure & Temperature  Plot",
                             "Pressure  Plot", "Temperature  Plot");
        case ChartPictureNumber::GradientPlot:
            return "Gradient Plot";
        case ChartPictureNumber::WholeMerge:
            return "Merged Plot";
        case ChartPictureNumber::SelectedRun:
            return "Merged Run Plot";
        case ChartPictureNumber::CclRtd:
            return pairTitle(shown.ccl, shown.rtd, "CCL & RTD Temperature  Plot", "CCL Plot",
                             "RTD Temperature  Plot");
        case ChartPictureNumber::Spinner:
            break;
    }
    // Spinner breaks out of the switch to this return, as would any value outside the enumeration.
    return "Spinner Plot";
}

std::string pressureReportTitle(const SeriesShown& shown) {
    return pairTitle(shown.pressure, shown.temperature, "Pressure & Temperature Data Report",
                     "Pressure Data Report", "Temperature Data Report");
}

std::string cclReportTitle(const SeriesShown& shown) {
    return pairTitle(shown.ccl, shown.rtd, "CCL & RTD Temperature Data Report", "CCL Data Report",
                     "RTD Temperature Data Report");
}

}  // namespace veltrix
