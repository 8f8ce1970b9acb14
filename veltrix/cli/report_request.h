#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/cli_arguments.h"
#include "common/result.h"
#include "veltrix/report/report_options.h"

namespace veltrix::cli {

// What `veltrix-cli report` is asked to print: the options its flags check, with the step and
// paper, the logo file, and which options came from an `all` list (these are left out quietly
// where the job has nothing for them; an option named on its own must print).
struct ReportRequest {
    ReportOptions options;
    std::optional<std::string> logoFile;
    std::vector<ReportOption> fromAll;
};

// The report flags as options; a bad list word, step or paper name is refused, naming it.
rvx::Result<ReportRequest> reportRequestOf(const rvx::cli::Arguments& args);

// The report flags of the command line.
std::vector<rvx::cli::Option> reportRequestOptions();

}  // namespace veltrix::cli
