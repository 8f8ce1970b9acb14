#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/user_port.h"
#include "veltrix/data/job.h"
#include "veltrix/project/project_replay.h"
#include "veltrix/project/project_state.h"
#include "veltrix/project/series_styles.h"

namespace veltrix {

// The project name shown in the status bar: the path, or only the file name of a path longer
// than 80 characters.
std::string projectNameOf(const std::filesystem::path& path);

// The open dialog ("Open a Report File") and the existence test ("    File not found    ").
// Nothing when cancelled or not found.
std::optional<std::filesystem::path> chooseProjectFile(rvx::UserPort& port);

struct OpenedProject {
    std::string name;
    // The series styles of a ".rep" project, to apply once the charts show the replayed job.
    std::vector<StyleChange> styles;
    ProjectReload reload;
};

// Open Project once the job is ready for it (cleared, or kept when the person chose so). Under
// the project-loading flag: reads the file into the state, which holds the window's grids (a
// path holding ".rep" anywhere, in any case, is a ".rep" project, any other a legacy one), hands
// the job its part, reloads the data files, replays the merge and the stored run. A data file
// found beside the project instead of at its stored path is named by its new path in the well
// information; files found nowhere are listed in a warning and the rest opens without their
// data. Nothing when the file cannot be read or a legacy file stops at a value that is not a
// number (the message says which).
std::optional<OpenedProject> openProject(const std::filesystem::path& path, Job& job,
                                         ProjectState& state, rvx::UserPort& port);

}  // namespace veltrix
