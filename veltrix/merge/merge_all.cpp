/*
 * Refuses the merge unless the depth, pressure, CCL or spinner data holds at least two points.
 * Temperature or RTD data alone never suffices, and success only raises the job's merged flag.
 */
#include "veltrix/merge/merge_all.h"

#include "common/text_catalogue.h"
#include "veltrix/data/job.h"

namespace veltrix {

bool mergeAll(Job& job, rvx::UserPort& port) {
    const JobDataSets& sets = job.data;
    const bool enough = sets.Depth.size() > 1 || sets.Pressure.size() > 1 || sets.CCL.size() > 1 ||
                        sets.Spinner.size() > 1;
    if (!enough) {
        port.showError(rvx::trText("Merge", "Not enough files open"));
        return false;
    }
    job.flags.merged = true;
    return true;
}

}  // namespace veltrix
