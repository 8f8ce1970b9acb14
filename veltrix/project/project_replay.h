#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/user_port.h"
#include "veltrix/data/job.h"
#include "veltrix/project/project_state.h"
#include "veltrix/readers/depth_file_load.h"
#include "veltrix/readers/gauge_file_load.h"

namespace veltrix {

// What reloading a project's data files did.
struct ProjectReload {
    std::optional<DepthLoad> depth;
    std::vector<std::pair<DataKind, GaugeLoad>> gauges;
    // A stored path that no longer existed and where the file was found by name beside the
    // project.
    struct MovedFile {
        DataKind kind;
        std::string stored;
        std::string found;
    };
    std::vector<MovedFile> foundBesideProject;
    // Stored paths found nowhere: their data stays out of the job.
    std::vector<std::string> missing;
};

// The job takes what the project keeps of it: file names, processing values, tool string, the
// merged flag and selection.
void takeProjectIntoJob(const ProjectState& state, Job& job);

// Loads each data file the job names by its reader, in the order depth, RVX, pressure, CCL/RTD,
// spinner, under the project-loading flag (no dialogs, no well information rows). A path that no
// longer exists is looked for by its file name in the project file's folder, so a job folder
// moved to another computer still opens; the job then names the file where it was found.
ProjectReload reloadProjectData(Job& job, const std::filesystem::path& projectFile,
                                rvx::UserPort& port);

// After the data is back: with the merged flag, "Merge all", the sync points in order, and the
// stored run merged again. A run time within a millisecond of its depth point is taken as that
// point's time, so a project written with fewer digits merges the run it was saved with.
void replayMerge(Job& job, const std::vector<SyncPoint>& syncPoints, rvx::UserPort& port);

}  // namespace veltrix
