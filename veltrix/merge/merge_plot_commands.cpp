/*
 * Resets the job's merge chart state at three scopes. clearMergePlot combines the other two, then
 * lowers the merged flag and drops the recorded sync points, so nothing is replayed.
 */
#include "veltrix/merge/merge_plot_commands.h"

#include "veltrix/data/job.h"

namespace veltrix {

void clearSelectedPoints(Job& job) {
    job.selection.SelRunXY1 = 0;
    job.selection.SelRunXY2 = 0;
    job.selection.state = MergeSelection::kNoPoint;
    job.eventMarks = {};
}

void deleteSelectedRun(Job& job) {
    job.selection = {};
    job.eventMarks = {};
    job.mergeRun = {};
}

void clearMergePlot(Job& job) {
    clearSelectedPoints(job);
    deleteSelectedRun(job);
    job.flags.merged = false;
    job.syncPoints.clear();
}

}  // namespace veltrix
