#pragma once

#include <optional>

#include "common/result.h"
#include "veltrix/report/page_model.h"
#include "veltrix/report/report_input.h"

namespace veltrix {

struct ReportBuild {
    ReportDocument document;
    // Why the building stopped early; the pages built before it stay.
    std::optional<rvx::Error> stop;
};

// Builds the pages of the report in their order: cover page, well information, job log, tool
// string, the pictures of speed against depth, depth against time, CCL, spinner, pressure and the gradient
// plot, the gradient table, the whole-merge and selected-run pictures, then the lists of data
// points (depth, CCL, spinner, pressure, merge). Each section starts on a new page unless
// nothing has been written on the current one.
ReportBuild buildReport(const ReportInput& input);

}  // namespace veltrix
