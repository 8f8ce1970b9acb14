/*
 * Runs the save of a reduced plot. A save dialog, set up from the reducer's description, proposes
 * a name in the job's data folder. The chosen path gets the reducer's extension when it has none.
 * `rvx::makeRoomFor` then settles any existing file, and `writeReducedFile` writes the file with a
 * header built from the job. A cancelled dialog, a refused overwrite or a failed write ends the
 * save with false.
 */
#include "veltrix/reducers/reduced_file_save.h"

#include <filesystem>

#include "common/overwrite_question.h"
#include "common/text_catalogue.h"
#include "common/text_file.h"
#include "veltrix/reducers/reduced_file.h"

namespace veltrix {
namespace {

std::optional<std::filesystem::path> chooseReducedPath(const Job& job, ReducerKind kind,
                                                       rvx::UserPort& port) {
    const ReducerDescription description = describeReducer(kind);
    rvx::FileChoice choice;
    choice.title = description.caption;
    choice.initialPath =
        (std::filesystem::path(job.dataFolder) / description.proposedName).string();
    choice.filters = {description.fileFilter, rvx::trText("Reducer", "any files (*.*)")};
    const std::optional<std::string> chosen = port.chooseSaveFile(choice);
    if (!chosen) return std::nullopt;
    std::filesystem::path path(*chosen);
    // A name typed without an extension, such as "run1", becomes "run1.dep" for the depth reducer;
    // a name with any extension is kept as typed.
    if (!path.has_extension()) path += "." + description.extension;
    return path;
}

}  // namespace

bool saveReducedPlot(const Job& job, ReducerKind kind, const PlotCopy& copy, rvx::UserPort& port) {
    const std::optional<std::filesystem::path> path = chooseReducedPath(job, kind, port);
    if (!path) return false;
    const std::string question = rvx::trText("Reducer", "Do you really want to overwrite ") +
                                 path->filename().string() + "?";
    // A false answer from makeRoomFor ends the save before anything is written.
    if (!rvx::makeRoomFor(*path, question, port)) return false;
    const rvx::Status written =
        writeReducedFile(kind, copy, reducedFileHeaderOf(job, kind, path->string()));
    // Only the write's own error is shown here; the result then answers false.
    if (!written) port.showError(written.error().message);
    return written.ok();
}

}  // namespace veltrix
