/*
 * Moves the read project into the job and rebuilds its data. takeProjectIntoJob copies the scalar
 * settings, the file names and the merge selection, but the grids stay in the state.
 * reloadProjectData locates each named file, at its stored path first and then beside the project,
 * and loads the depth file before the gauges in a fixed order. Moved and missing files are
 * recorded in the returned ProjectReload. replayMerge runs only for a merged job: it merges,
 * replays the sync points, snaps the run times to depth points and then computes the selected run.
 */
#include "veltrix/project/project_replay.h"

#include <cmath>
#include <system_error>

#include "veltrix/merge/event_sync.h"
#include "veltrix/merge/merge_all.h"
#include "veltrix/merge/selected_run.h"

namespace veltrix {
namespace {

// One millisecond as a date-time.
constexpr double kMillisecond = 1.0 / 86'400'000;

// The error_code overload reports false instead of throwing when the test itself fails.
bool fileExists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The file name of a stored path, whichever system wrote it.
std::string bareFileName(const std::string& stored) {
    // Both separators count, so "C:\data\well.dep" gives "well.dep"; a path ending in a separator
    // gives an empty name.
    const std::size_t slash = stored.find_last_of("/\\");
    return slash == std::string::npos ? stored : stored.substr(slash + 1);
}

// Settles where a stored data file is: where it was, or beside the project. Nothing when the
// file is found nowhere.
std::optional<std::string> locate(DataKind kind, const std::string& stored,
                                  const std::filesystem::path& projectFolder,
                                  ProjectReload& reload) {
    // A relative stored path is tried against the current working directory.
    if (fileExists(stored)) return stored;
    const std::filesystem::path beside = projectFolder / bareFileName(stored);
    // An empty bare name would point at the folder itself, so such a path is recorded as missing.
    if (!bareFileName(stored).empty() && fileExists(beside)) {
        reload.foundBesideProject.push_back({kind, stored, beside.string()});
        return beside.string();
    }
    // The stored text, not the path tried beside the project, is what the warning lists.
    reload.missing.push_back(stored);
    return std::nullopt;
}

// The run's times, where a project kept them a hair off their depth points.
void snapRunTimes(Job& job) {
    MergeSelection& selection = job.selection;
    const DataSet& depth = job.data.Depth;
    const auto snap = [&](rvx::DateTime& time, int index) {
        // An index outside the depth data leaves that time unchanged.
        if (index < 0 || static_cast<std::size_t>(index) >= depth.size()) return;
        const double pointTime = depth.x(static_cast<std::size_t>(index));
        // kMillisecond is a millisecond expressed as a fraction of a day. A time 0.5 ms off its
        // depth point takes the point's exact time, while one 2 ms off is kept as stored.
        if (std::fabs(time - pointTime) < kMillisecond) time = pointTime;
    };
    snap(selection.SelPoint1, selection.SelRunXY1);
    snap(selection.SelPoint2, selection.SelRunXY2);
}

}  // namespace

void takeProjectIntoJob(const ProjectState& state, Job& job) {
    job.files = state.files;
    job.depthInterval = state.depthInterval;
    job.cclGain = state.cclGain;
    job.useToolString = state.useToolString;
    job.toolString = state.toolString;
    job.flags.merged = state.merged;
    job.selection = state.selection;
}

ProjectReload reloadProjectData(Job& job, const std::filesystem::path& projectFile,
                                rvx::UserPort& port) {
    ProjectReload reload;
    const std::filesystem::path folder = projectFile.parent_path();
    // An empty depth name is skipped, and the depth file loads only when it is located; job.files
    // then holds the path where it was found.
    if (!job.files.depth.empty()) {
        if (const auto path = locate(DataKind::Depth, job.files.depth, folder, reload)) {
            job.files.depth = *path;
            reload.depth = loadDepthFile(job, port, *path);
        }
    }
    for (const DataKind kind :
         {DataKind::Rvx, DataKind::Pressure, DataKind::Ccl, DataKind::Spinner}) {
        // stored is a reference, so assigning the found path rewrites the job's own file name.
        std::string& stored = fileNameOf(job.files, kind);
        if (stored.empty()) continue;
        const std::optional<std::string> path = locate(kind, stored, folder, reload);
        if (!path) continue;
        stored = *path;
        // Each gauge result is kept with its kind, in the order of this list.
        reload.gauges.emplace_back(kind, loadGaugeFile(job, port, kind, *path));
    }
    return reload;
}

void replayMerge(Job& job, const std::vector<SyncPoint>& syncPoints, rvx::UserPort& port) {
    if (!job.flags.merged) return;
    mergeAll(job, port);
    // Sync points are replayed only when the project stored any.
    if (!syncPoints.empty()) replaySyncPoints(job, syncPoints, port);
    // The times are snapped before the selected run is computed, so the run starts and ends
    // exactly on depth points.
    snapRunTimes(job);
    if (job.selection.runDefined()) computeSelectedRun(job, port);
}

}  // namespace veltrix
