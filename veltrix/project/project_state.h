#pragma once

#include <string>
#include <vector>

#include "veltrix/data/job.h"
#include "veltrix/data/merge_selection.h"
#include "veltrix/data/sync_point.h"
#include "veltrix/data/tool_string.h"
#include "veltrix/gradients/stop_gradients.h"
#include "veltrix/project/job_log.h"
#include "veltrix/project/series_styles.h"
#include "veltrix/project/well_info.h"

namespace veltrix {

// Everything a project file keeps of a job: what the person typed for the report, the gradient
// and TVD tables, where the data came from, the merge selection and the synchronisations made on
// it, two processing values and the look of every chart series. The data itself is not kept: it
// is read again from the files.
struct ProjectState {
    WellInfo wellInfo;
    JobLog jobLog;
    std::vector<std::string> comments;
    StopGradients gradients;
    JobFileNames files;
    bool merged = false;
    MergeSelection selection;
    double depthInterval = kDefaultDepthInterval;
    double cclGain = kDefaultCclGain;
    bool useToolString = false;
    ToolString toolString;
    std::vector<SyncPoint> syncPoints;
    SeriesStyles styles;
};

}  // namespace veltrix
