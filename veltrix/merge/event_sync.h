#pragma once

#include <vector>

#include "common/user_port.h"
#include "veltrix/data/sync_point.h"

namespace veltrix {

struct Job;

// "Sync Events": corrects the drift of each marked gauge clock over the selected run. With t1 and
// t2 the times of the run's start and end point and i the first sample at or after t1, the
// samples from i to the event b are stretched by (t2 - t1) / (x(b) - x(i)), so the event lies
// t2 - t1 after sample i, and every later sample moves by as much as the event did. The pressure
// clock carries the gauge temperature along, the CCL clock the RTD. The times of the data sets
// change in place, for the rest of the job; the merge run is not recomputed.
//
// Needs the merge chart ("&Merge all") and a defined run, else nothing changes. A mark beyond its
// series is ignored; an event not after sample i is reported and leaves its clock as it was.
// Every run is appended to the job's sync points, even one that moved nothing (a replay then
// does the same). Answers whether it ran.
bool syncEvents(Job& job, rvx::UserPort& port);

// Replays sync points in order, as opening a project does: each one's run points and marks are
// put in force and "Sync Events" runs. Afterwards no event is marked and the run selection in
// force before is back. The job's sync points are then the points that ran, each once.
void replaySyncPoints(Job& job, const std::vector<SyncPoint>& points, rvx::UserPort& port);

}  // namespace veltrix
