/*
 * Picks the base folder by falling back from XDG_DATA_HOME to HOME/.local/share and, when both are
 * unset or empty, to the system temporary folder; the two names are then appended in order.
 */
#include "common/user_folders.h"

#include <cstdlib>

namespace rvx {

std::filesystem::path userDataFolder(std::string_view organization, std::string_view application) {
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return base / organization / application;
}

}  // namespace rvx
