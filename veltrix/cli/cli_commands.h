#pragma once

#include <optional>
#include <span>
#include <string>

#include "veltrix/data/job.h"

namespace veltrix::cli {

// Exit status of every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Prints a usage error to stderr and answers kExitUsage.
int usageError(const std::string& message);
// Prints a failure to stderr and answers kExitFailure.
int failure(const std::string& message);

// The gauge file kind an option names: --rvx, --pressure, --ccl or --spinner.
std::optional<DataKind> gaugeKindOfOption(const std::string& option);

int runInfoCommand(std::span<const std::string> args);
int runShiftCommand(std::span<const std::string> args);

}  // namespace veltrix::cli
