#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "veltrix/data/job.h"
#include "veltrix/gradients/gradient_table.h"
#include "veltrix/project/job_log.h"
#include "veltrix/project/well_info.h"
#include "veltrix/report/report_options.h"

namespace veltrix {

// Which series of the two-series charts are shown; titles and columns follow them.
struct SeriesShown {
    bool pressure = true;
    bool temperature = true;
    bool ccl = true;
    bool rtd = true;
};

// Everything the pages are built from.
struct ReportInput {
    const Job& job;
    const WellInfo& wellInfo;
    const JobLog& jobLog;
    const std::vector<std::string>& comments;
    const GradientTable& gradients;
    ReportOptions options;
    SeriesShown shown;
    // The selected-run chart has points: its picture prints.
    bool selectedRunHasPoints = false;
    // Where the chart pictures were saved.
    std::filesystem::path pictureFolder;
    // Width over height of the logo loaded for the report; none when no logo is printed.
    std::optional<double> logoAspect;
    // The main window's caption (program name and version), under the cover picture.
    std::string mainCaption;
    // The paper of the printer the pages are built for; the configured paper without one.
    std::optional<PaperType> printerPaper;
};

}  // namespace veltrix
