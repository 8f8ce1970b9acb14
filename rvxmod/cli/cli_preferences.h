#pragma once

#include "common/result.h"
#include "rvxmod/cli/global_options.h"
#include "rvxmod/shell/preferences.h"

namespace rvxmod::cli {

// The preferences the window would follow: the file --preferences names (which must exist), or
// else the window's own preferences file, whose absence gives the defaults as in the window.
rvx::Result<Preferences> preferencesFor(const GlobalOptions& options);

}  // namespace rvxmod::cli
