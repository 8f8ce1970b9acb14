/*
 * Works out the per-user preferences file path from the environment alone. An absolute
 * XDG_CONFIG_HOME is used as the folder. Otherwise a non-empty HOME with .config below it is used.
 * The organization, application and file names are then joined beneath that folder.
 */
#include "rvxmod/shell/preferences_location.h"

#include <cstdlib>

#include "rvxmod/shell/preferences.h"

namespace rvxmod {

std::optional<std::filesystem::path> defaultPreferencesPath() {
    std::filesystem::path folder;
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_CONFIG_HOME is invalid and ignored, as Qt does.
    if (configHome != nullptr && std::filesystem::path(configHome).is_absolute()) {
        folder = configHome;
    } else if (home != nullptr && *home != '\0') {
        folder = std::filesystem::path(home) / ".config";
    } else {
        return std::nullopt;
    }
    return folder / kOrganizationName / kApplicationName / kPreferencesFileName;
}

}  // namespace rvxmod
