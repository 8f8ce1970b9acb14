#pragma once

#include "common/cli_program.h"

namespace rvxmod::cli {

using rvx::cli::kExitFailure;
using rvx::cli::kExitOk;
using rvx::cli::kExitUsage;

// The commands of rvxmod-cli, each with its usage, options and handler.
rvx::cli::Command infoCommand();
rvx::cli::Command convertCommand();
rvx::cli::Command bbtCommand();
rvx::cli::Command formatCommand();
rvx::cli::Command eraseJobsCommand();
rvx::cli::Command readBlockCommand();
rvx::cli::Command readLineCommand();
rvx::cli::Command calsCommand();
rvx::cli::Command downloadCommand();
rvx::cli::Command programCommand();
rvx::cli::Command readProgramCommand();
rvx::cli::Command batteryCommand();
rvx::cli::Command sampleCommand();

}  // namespace rvxmod::cli
