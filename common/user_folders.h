#pragma once

#include <filesystem>
#include <string_view>

namespace rvx {

// The per-user data folder of a program, where the window and the command line keep the same
// files: $XDG_DATA_HOME/organization/application, or ~/.local/share/organization/application.
// Not created here.
std::filesystem::path userDataFolder(std::string_view organization, std::string_view application);

}  // namespace rvx
