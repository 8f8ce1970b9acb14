#pragma once

#include "common/cli_program.h"

namespace veltrix::cli {

using rvx::cli::kExitFailure;
using rvx::cli::kExitOk;
using rvx::cli::kExitUsage;

// The commands of veltrix-cli, each with its usage, options and handler.
rvx::cli::Command infoCommand();

}  // namespace veltrix::cli
