#pragma once

#include <filesystem>

namespace rvxmod::program {

// The "Current Draw Files" folder that ships with the program: next to the executable, else in
// the start-up directory. When neither exists, the one next to the executable, so that the
// calculator reports the files missing.
std::filesystem::path currentDrawFolder(const std::filesystem::path& programFolder,
                                        const std::filesystem::path& startupFolder);

}  // namespace rvxmod::program
