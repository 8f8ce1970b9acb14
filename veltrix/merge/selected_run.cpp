/*
 * Builds a merge run request from the job's series, selection, depth interval and, when the tool
 * string is in use, sensor offsets. It runs computeMergeRun and copies the run and direction back
 * into the job. It reports a refusal, a CCL clock mismatch, an interrupted loop or an empty run
 * through the port.
 */
#include "veltrix/merge/selected_run.h"

#include "common/text_catalogue.h"
#include "veltrix/data/job.h"
#include "veltrix/merge/record_loop.h"

namespace veltrix {

bool computeSelectedRun(Job& job, rvx::UserPort& port) {
    // A zero start time stands for no start point marked.
    if (job.selection.SelPoint1 == 0) return false;
    const BusyState busy(port);
    // Cleared before computing, so a refused run leaves the job without records.
    job.mergeRun = {};
    MergeRunRequest request;
    request.series = mergeSeriesOf(job.data);
    request.selection = job.selection;
    request.depthInterval = job.depthInterval;
    if (job.useToolString) request.offsets = sensorOffsets(job.toolString);
    rvx::Result<MergeOutcome> outcome = computeMergeRun(request);
    if (!outcome) {
        port.showError(outcome.error().message);
        return false;
    }
    job.mergeRun = std::move(outcome.value().run);
    job.runDirection = outcome->runDirection;
    // Only a sound is played for the clock mismatch; the run is still kept.
    if (outcome->cclBehindDepth) port.playSound(0);
    if (outcome->interrupted) {
        port.showError(rvx::trText("Merge", "Error occured during merge run select"));
    }
    if (job.mergeRun.empty()) {
        port.showWarning(rvx::trText(
            "Merge", "The selected run holds no depth step: pick two points further apart."));
        return false;
    }
    return true;
}

}  // namespace veltrix
