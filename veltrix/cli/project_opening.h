#pragma once

#include <filesystem>
#include <optional>

#include "veltrix/data/job.h"
#include "veltrix/project/project_open.h"
#include "veltrix/project/project_state.h"

namespace veltrix::cli {

// What opening a project without a window gave.
struct CliProjectOpening {
    // Nothing when the file is not there or could not be opened (the reason is on stderr).
    std::optional<OpenedProject> opened;
    // No error and no warning on the way: every part of the project came back.
    bool whole = false;
};

// Opens the project as the window does, into a job and a state that start as a new window's
// (the well information of the template that ships with it); messages go to stderr.
CliProjectOpening openProjectWithoutWindow(const std::filesystem::path& path, Job& job,
                                           ProjectState& state);

}  // namespace veltrix::cli
