#pragma once

#include "common/result.h"
#include "veltrix/data/merge_run.h"
#include "veltrix/data/merge_selection.h"
#include "veltrix/data/tool_string.h"
#include "veltrix/merge/merge_series.h"

namespace veltrix {

// What a merge run is computed from.
struct MergeRunRequest {
    MergeSeries series;
    // The run's two points: SelPoint1/SelRunXY1 start, SelPoint2/SelRunXY2 end.
    MergeSelection selection;
    double depthInterval = 0;
    // How far below the depth reference each sensor sits; all 0 without the tool string.
    SensorOffsets offsets;
};

struct MergeOutcome {
    MergeRun run;
    // +1 when the run goes deeper, -1 when it goes shallower.
    int runDirection = 1;
    // A CCL sample already read lay after a passage time: the clocks disagree.
    bool cclBehindDepth = false;
    // The loop met a value it cannot use and ended early; the records made so far are kept.
    bool interrupted = false;
};

// Steps through the run at the depth interval: for each depth the moment the depth record passed
// it, the speed then, and every gauge interpolated at that moment, each sensor's reading stored
// at the depth its sensor was at, with pseudo-density and differential temperature between
// consecutive records. A missing reading is the null value. Refuses a depth interval below the
// smallest step and run points outside the depth record.
rvx::Result<MergeOutcome> computeMergeRun(const MergeRunRequest& request);

}  // namespace veltrix
