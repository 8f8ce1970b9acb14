#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/cli_program.h"
#include "veltrix/data/job.h"

namespace veltrix::cli {

using rvx::cli::kExitFailure;
using rvx::cli::kExitOk;
using rvx::cli::kExitUsage;

// The commands of veltrix-cli, each with its usage, options and handler.
rvx::cli::Command infoCommand();
rvx::cli::Command mergeCommand();
rvx::cli::Command projectCommand();
rvx::cli::Command shiftCommand();
rvx::cli::Command reduceCommand();
rvx::cli::Command reportCommand();

// Prints a failure to stderr and answers kExitFailure.
int failure(const std::string& message);

// The options naming the file of a command and its kind, and the one given: exactly one of them
// and no other word, or a usage error.
std::vector<rvx::cli::Option> fileKindOptions();
struct KindAndFile {
    DataKind kind;
    std::string path;
};
std::optional<KindAndFile> kindAndFileOf(const rvx::cli::Arguments& args);

}  // namespace veltrix::cli
