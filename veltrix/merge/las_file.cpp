/*
 * Saves the LAS text of the merge run to a file the user picks. saveLasFile checks for a merge
 * with records, gets a path from chooseLasPath and leaves an existing file to makeRoomFor. It then
 * calls writeLasFile, which builds the text with lasDocument and writes it through
 * writeFileAtomically. A failure is shown as an error, and a sound is played on success.
 */
#include "veltrix/merge/las_file.h"

#include "common/overwrite_question.h"
#include "common/text_catalogue.h"
#include "common/text_file.h"
#include "veltrix/data/job.h"

namespace veltrix {
namespace {

std::string text(const char* english) {
    return rvx::trText("Merge", english);
}

// Proposes merged.las in the job's data folder, and a cancelled dialog gives no path. A name
// without an extension gets ".las", so "run3" becomes "run3.las", while "run3.txt" is kept as
// chosen.
std::optional<std::filesystem::path> chooseLasPath(const Job& job, rvx::UserPort& port) {
    rvx::FileChoice choice;
    choice.title = text("Save LAS file");
    choice.initialPath = (std::filesystem::path(job.dataFolder) / "merged.las").string();
    choice.filters = {text("las files (*.las)"), text("any files (*.*)")};
    const std::optional<std::string> chosen = port.chooseSaveFile(choice);
    if (!chosen) return std::nullopt;
    std::filesystem::path path(*chosen);
    if (!path.has_extension()) path += ".las";
    return path;
}

}  // namespace

rvx::Status writeLasFile(const std::filesystem::path& path, const Job& job,
                         const LasSource& source) {
    // lasDocument reads the first and last record, so an empty run must be refused here.
    if (job.mergeRun.empty()) return rvx::fail(text("The merge run has no records to save."));
    return rvx::writeFileAtomically(path, lasDocument(job, source));
}

bool saveLasFile(const Job& job, const LasSource& source, rvx::UserPort& port) {
    if (!job.flags.merged || job.mergeRun.empty()) return false;
    const std::optional<std::filesystem::path> path = chooseLasPath(job, port);
    if (!path) return false;
    const std::string question =
        text("Do you really want to delete ") + path->filename().string() + "?";
    // Only the file name, not the folder, appears in the question. A refusal stops the save before
    // anything is written.
    if (!rvx::makeRoomFor(*path, question, port)) return false;
    // Held until the function returns, so the busy state also covers the error message.
    const BusyState busy(port);
    const rvx::Status written = writeLasFile(*path, job, source);
    if (!written) {
        port.showError(written.error().message);
        return false;
    }
    port.playSound(0);
    return true;
}

}  // namespace veltrix
