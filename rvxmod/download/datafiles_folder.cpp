/*
 * Picks the folder an all-jobs download writes into: a free name is proposed, the user chooses,
 * and the folder is created, with a confirmation when it already existed.
 */
#include "rvxmod/download/datafiles_folder.h"

#include <string>
#include <system_error>

#include "common/text_catalogue.h"
#include "rvxmod/download/rvx_file_names.h"

namespace rvxmod {
namespace {

std::string tr(const char* english) {
    return rvx::trText("Download", english);
}

}  // namespace

std::filesystem::path proposedDatafilesFolder(const std::filesystem::path& parent,
                                              const MemoryObj& memory) {
    const std::string name = memory.Name + memoryIdentity(memory) + "_" + tr("Datafiles");
    std::filesystem::path folder = parent / name;
    // Nothing is created while searching. If X_Datafiles and X_Datafiles_2 exist, X_Datafiles_3 is
    // proposed.
    for (int number = 2; std::filesystem::exists(folder); ++number) {
        folder = parent / (name + "_" + std::to_string(number));
    }
    return folder;
}

std::optional<std::filesystem::path> chooseDatafilesFolder(const std::filesystem::path& parent,
                                                           const MemoryObj& memory,
                                                           rvx::UserPort& user) {
    const rvx::FileChoice choice{tr("Select directory to create to save files to"),
                                 proposedDatafilesFolder(parent, memory).string(),
                                 {}};
    const auto chosen = user.chooseFolder(choice);
    // A cancelled choice returns nothing, with no message.
    if (!chosen) return std::nullopt;
    const std::filesystem::path folder(*chosen);
    std::error_code error;
    // create_directories returns true only when it made the folder; false with no error means it
    // was already there.
    if (std::filesystem::create_directories(folder, error)) return folder;
    // A creation error is shown with the system's reason, and nothing is returned.
    if (error) {
        user.showError(tr("Cannot create the folder ") + folder.string() + ": " + error.message());
        return std::nullopt;
    }
    // Only a folder that was there before the download is worth the question.
    if (!user.askYesCancel(tr("Directory already exists. Over write?"))) return std::nullopt;
    return folder;
}

}  // namespace rvxmod
