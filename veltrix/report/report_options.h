#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "common/result.h"
#include "veltrix/report/paper_types.h"

namespace veltrix {

// The check boxes of the "Report Configuration" page.
enum class ReportOption {
    CoverPage,         // cbCoverPage "Cover Page"
    WellInformation,   // cbWellInfo "Well Information"
    JobLog,            // cbJobLog "Job Log Information"
    ToolString,        // cbToolString "Tool String"
    Comment,           // cbComment "Comment"
    CompanyLogo,       // cbLogo "Company Logo"
    SpeedVsDepth,      // cbChart1 "Speed vs. Depth"
    SpeedDepthVsTime,  // cbChart2 "Speed/Depth vs. Time"
    DepthData,         // cbTrackerData "Print List of Data Points"
    PressureChart,     // cbPressChart "Pressure && Temperature vs. Time"
    GradientPlot,      // cbGradiChart "Gradient Plot"
    GradientTable,     // cbGradiTable "Gradient Table"
    PressureData,      // cbSlimData "Print List of Data Points"
    SelectedRunPlot,   // cbChart5 "Selected Merge Run Plot"
    MergeVsTime,       // cbChart4 "Merge Data Vs. Time"
    MergeData,         // cbMergeData "Print List of Data Points"
    CclChart,          // cbCCL_Chart "CCL / Borehole Temperature"
    CclData,           // cbCCL_Data "Print List of Data Points"
    SpinnerChart,      // cbSpinner_Chart "Spinner Data"
    SpinnerData,       // cbSpinner_Data "Print List of Data Points"
};
inline constexpr std::size_t kReportOptionCount = 20;

// The lists of data points, in the order they print.
enum class DataReport { Depth, Ccl, Spinner, Pressure, Merge };
inline constexpr std::size_t kDataReportCount = 5;
inline constexpr int kDefaultIncludeEvery = 1000;

// The option that prints a data report.
ReportOption optionOf(DataReport report);

// What the report is to hold: the checked options, the "Include every" step of each list of
// data points and the paper.
struct ReportOptions {
    std::array<bool, kReportOptionCount> checked{};
    std::array<int, kDataReportCount> every{kDefaultIncludeEvery, kDefaultIncludeEvery,
                                            kDefaultIncludeEvery, kDefaultIncludeEvery,
                                            kDefaultIncludeEvery};
    int paperIndex = kDefaultPaperIndex;

    bool has(ReportOption option) const { return checked[static_cast<std::size_t>(option)]; }
    void set(ReportOption option, bool on) { checked[static_cast<std::size_t>(option)] = on; }
    int everyOf(DataReport report) const { return every[static_cast<std::size_t>(report)]; }
    void setEvery(DataReport report, int step) { every[static_cast<std::size_t>(report)] = step; }
};

// What the job has to print, by which an option box refuses to stay checked.
struct ReportAvailability {
    bool speedPoints = false;             // the speed series of Chart1
    bool depthTimePoints = false;         // the depth series of Chart2
    bool pressurePoints = false;          // the pressure series
    bool pressureGradientPoints = false;  // the pressure-gradient series
    bool mergeTabShown = false;           // the "Merge data" tab
    bool selectedRunShown = false;        // the selected-run chart Chart5
    bool cclOrRtdPoints = false;          // the CCL or the RTD series
    bool spinnerPoints = false;           // the spinner series
};

// False when what the option prints is empty: checking it then unchecks it again.
bool optionStaysChecked(ReportOption option, const ReportAvailability& availability);

// "&Cancel" unchecks every option but "Company Logo": the logo is the user's lasting setting.
bool cancelUnchecks(ReportOption option);

// The "Include every" step of a checked list of data points; a text that is not a whole number
// of 1 or more is refused, naming the group.
rvx::Result<int> parseIncludeEvery(std::string_view text, DataReport report);

// The groups' names as the configuration page shows them.
std::string_view groupNameOf(DataReport report);

}  // namespace veltrix
