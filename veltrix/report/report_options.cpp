/*
 * Maps each data report to the option that prints it and to the group name the configuration page
 * shows. Decides from a job's availability whether an option may stay checked, and parses a
 * group's "Include every" text with the group named in the entry.
 */
#include "veltrix/report/report_options.h"

#include <string>

#include "common/step_entry.h"
#include "common/text_catalogue.h"

namespace veltrix {

ReportOption optionOf(DataReport report) {
    switch (report) {
        case DataReport::Depth:
            return ReportOption::DepthData;
        case DataReport::Ccl:
            return ReportOption::CclData;
        case DataReport::Spinner:
            return ReportOption::SpinnerData;
        case DataReport::Pressure:
            return ReportOption::PressureData;
        // Merge, and any value outside the listed enumerators, leaves the switch and gives
        // MergeData.
        case DataReport::Merge:
            break;
    }
    return ReportOption::MergeData;
}

bool optionStaysChecked(ReportOption option, const ReportAvailability& a) {
    switch (option) {
        // Options grouped in one case share a flag, so they stay or drop together: SpeedVsDepth
        // and DepthData both follow the speed points.
        case ReportOption::SpeedVsDepth:
        case ReportOption::DepthData:
            return a.speedPoints;
        case ReportOption::SpeedDepthVsTime:
            return a.depthTimePoints;
        case ReportOption::PressureChart:
        case ReportOption::PressureData:
            return a.pressurePoints;
        case ReportOption::GradientPlot:
        case ReportOption::GradientTable:
            return a.pressureGradientPoints;
        case ReportOption::MergeVsTime:
        case ReportOption::MergeData:
            return a.mergeTabShown;
        case ReportOption::SelectedRunPlot:
            return a.selectedRunShown;
        case ReportOption::CclChart:
        case ReportOption::CclData:
            return a.cclOrRtdPoints;
        case ReportOption::SpinnerChart:
        case ReportOption::SpinnerData:
            return a.spinnerPoints;
        case ReportOption::CoverPage:
        case ReportOption::WellInformation:
        case ReportOption::JobLog:
        case ReportOption::ToolString:
        case ReportOption::Comment:
        case ReportOption::CompanyLogo:
            // These depend on no availability flag and fall through to true.
            break;
    }
    return true;
}

bool cancelUnchecks(ReportOption option) {
    return option != ReportOption::CompanyLogo;
}

std::string_view groupNameOf(DataReport report) {
    switch (report) {
        case DataReport::Depth:
            return "Depth";
        case DataReport::Ccl:
            return "CCL / Temperature";
        case DataReport::Spinner:
            return "Spinner";
        case DataReport::Pressure:
            return "Pressure";
        case DataReport::Merge:
            break;
    }
    return "Merge";
}

rvx::Result<int> parseIncludeEvery(std::string_view text, DataReport report) {
    // The entry joins the translated "Include every" with the untranslated group name in brackets,
    // for example "Include every" (Spinner), and is handed with the text to parseStepEntry.
    const std::string entry =
        rvx::trText("Report", "\"Include every\"") + " (" + std::string(groupNameOf(report)) + ")";
    return rvx::parseStepEntry(text, entry);
}

}  // namespace veltrix
