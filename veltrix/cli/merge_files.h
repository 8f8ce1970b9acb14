#pragma once

#include <optional>
#include <vector>

#include "common/cli_arguments.h"
#include "common/console_user_port.h"
#include "veltrix/data/job.h"
#include "veltrix/readers/well_info_changes.h"

namespace veltrix::cli {

// Options naming the data files of a merge besides the depth file.
std::vector<rvx::cli::Option> gaugeFileOptions();

// Loads the depth file, then the RVX, pressure, CCL/RTD and spinner files the command line names,
// in that order, as the window's readers do. Each must be read to its end; a failure is reported
// and gives nothing. Answers what the loads wrote into the well information, in load order.
std::optional<std::vector<WellInfoChanges>> loadMergeFiles(const rvx::cli::Arguments& args,
                                                           Job& job, rvx::ConsoleUserPort& port);

}  // namespace veltrix::cli
