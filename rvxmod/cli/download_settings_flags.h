#pragma once

#include <vector>

#include "common/cli_arguments.h"
#include "common/result.h"
#include "rvxmod/shell/preferences.h"
#include "rvxmod/shell/time_filter.h"

namespace rvxmod::cli {

// The download preferences that flags may set for one run.
std::vector<rvx::cli::Option> downloadSettingsFlags();

// The preferences with the flags given applied, and the time filter box they choose ("None",
// as the window starts, unless --time-filter mins); the error names a value not understood.
struct FlaggedPreferences {
    Preferences preferences;
    TimeFilter filter = TimeFilter::None;
};
rvx::Result<FlaggedPreferences> applyDownloadFlags(const rvx::cli::Arguments& args,
                                                   Preferences preferences);

}  // namespace rvxmod::cli
