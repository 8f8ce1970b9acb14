/*
 * Runs the save command. The person picks a file through the user port and confirms any
 * replacement. The state is then turned into the project file and written in one atomic step; a
 * failed write is shown as an error.
 */
#include "veltrix/project/project_save.h"

#include <filesystem>
#include <system_error>

#include "common/text_catalogue.h"
#include "common/text_file.h"
#include "veltrix/project/project_writer.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "Project";

// The dialog proposes Report.rep, and its title and filter texts are looked up in the "Project"
// context.
rvx::FileChoice saveChoice() {
    return {.title = rvx::trText(kContext, "Saving a Report File"),
            .initialPath = "Report.rep",
            .filters = {rvx::trText(kContext, "Report files (*.rep)"),
                        rvx::trText(kContext, "any files (*.*)")}};
}

}  // namespace

bool saveProject(const ProjectState& state, bool emptyJob, char decimalSeparator,
                 rvx::UserPort& port) {
    if (emptyJob) return false;
    const std::optional<std::string> chosen = port.chooseSaveFile(saveChoice());
    if (!chosen) return false;
    std::filesystem::path path(*chosen);
    // A name such as "well" becomes "well.rep"; a name with any extension, even another one, is
    // kept as it is.
    if (!path.has_extension()) path += ".rep";
    std::error_code error;
    // If exists() fails, it answers false through the error code, so the write goes ahead without
    // asking.
    if (std::filesystem::exists(path, error) &&
        !port.askYesNo(path.filename().string() +
                       rvx::trText(kContext, " already exists, do you want to replace it?"))) {
        return false;
    }
    const rvx::Status written =
        rvx::writeFileAtomically(path, projectFile(state, decimalSeparator).toText());
    if (!written) {
        port.showError(written.error().message);
        return false;
    }
    return true;
}

}  // namespace veltrix
