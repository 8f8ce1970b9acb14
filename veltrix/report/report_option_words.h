#pragma once

#include <string_view>
#include <vector>

#include "common/result.h"
#include "veltrix/data/job.h"
#include "veltrix/gradients/stop_gradients.h"
#include "veltrix/report/report_options.h"

namespace veltrix {

// The chart options named in a comma list of `speed-depth`, `depth-time`, `pressure`,
// `gradient`, `merge`, `run`, `ccl` and `spinner`, or `all` for every one, in the order of the
// configuration page. An unknown or empty word is refused, naming it.
rvx::Result<std::vector<ReportOption>> chartOptionsOf(std::string_view list);

// The lists of data points named in a comma list of `depth`, `ccl`, `spinner`, `pressure` and
// `merge`, or `all`.
rvx::Result<std::vector<DataReport>> dataReportsOf(std::string_view list);

// What the job has to print, as the main window's charts would show it: a job opened without a
// window has its merge shown once it is merged, and its selected run once the run has records.
ReportAvailability reportAvailabilityOf(const Job& job, const StopGradients& gradients);

// The word of a chart option or of the option of a list of data points, as the lists above name
// it; empty for the other options.
std::string_view reportItemWord(ReportOption option);

}  // namespace veltrix
