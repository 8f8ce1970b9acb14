#pragma once

#include "veltrix/data/data_set.h"
#include "veltrix/data/job_data_sets.h"

namespace veltrix {

// The series of the merge chart `Chart4`, in its series order. Each shares the storage of the data
// set it shows, so clock changes of the data sets reach the merge without copying.
struct MergeSeries {
    DataSet Depth_m;
    DataSet Speed_m;
    DataSet Tension_m;
    DataSet Pressure_m;
    DataSet Temp_m;
    DataSet CCL_m;
    DataSet RTD_m;
    DataSet Spinner_m;
};

// The merge chart's view of the job's data sets ("&Merge all").
MergeSeries mergeSeriesOf(const JobDataSets& sets);

}  // namespace veltrix
