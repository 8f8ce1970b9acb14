#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace rvxmod {

// The names the window registers with Qt; its per-user configuration folder follows from them.
inline constexpr std::string_view kOrganizationName = "RVX";
inline constexpr std::string_view kApplicationName = "RVXModular";

// The preferences file the window reads and writes, found without Qt the way Qt finds the
// window's configuration folder on this platform ($XDG_CONFIG_HOME, else ~/.config); nothing
// when neither is set.
std::optional<std::filesystem::path> defaultPreferencesPath();

}  // namespace rvxmod
