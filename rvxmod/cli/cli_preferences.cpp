#include "rvxmod/cli/cli_preferences.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "rvxmod/shell/preferences_location.h"

namespace rvxmod::cli {

rvx::Result<Preferences> preferencesFor(const GlobalOptions& options) {
    if (options.preferences.empty()) {
        const auto path = defaultPreferencesPath();
        return path ? loadPreferences(*path) : Preferences{};
    }
    // A named file that cannot be read is a mistake worth stopping for, not a reason for defaults.
    std::ifstream file(options.preferences);
    if (!file || std::filesystem::is_directory(options.preferences)) {
        const int reason = std::filesystem::is_directory(options.preferences) ? EISDIR : errno;
        return rvx::fail("cannot read the preferences file " + options.preferences.string() + ": " +
                         std::strerror(reason));
    }
    return loadPreferences(options.preferences);
}

}  // namespace rvxmod::cli
