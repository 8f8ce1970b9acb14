/*
 * Chooses the Current Draw Files folder, falling back to the start-up directory only when the
 * folder beside the program is missing and the start-up one exists.
 */
#include "rvxmod/program/current_draw_folder.h"

#include "rvxmod/program/current_draw_files.h"

namespace rvxmod::program {

std::filesystem::path currentDrawFolder(const std::filesystem::path& programFolder,
                                        const std::filesystem::path& startupFolder) {
    const std::filesystem::path besideProgram = programFolder / kCurrentDrawFolderName;
    const std::filesystem::path inStartup = startupFolder / kCurrentDrawFolderName;
    // With the error_code overload, a failed status check counts as "not a directory" instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(besideProgram, error) &&
        std::filesystem::is_directory(inStartup, error)) {
        return inStartup;
    }
    return besideProgram;
}

}  // namespace rvxmod::program
