/*
 * Gathers the job's data sets into the chart's series. Speed comes from Speed_b, and Tension_m
 * takes Tension_b only when Tension holds points; otherwise it stays empty.
 */
#include "veltrix/merge/merge_series.h"

namespace veltrix {

MergeSeries mergeSeriesOf(const JobDataSets& sets) {
    MergeSeries series;
    series.Depth_m = sets.Depth;
    series.Speed_m = sets.Speed_b;
    if (!sets.Tension.empty()) series.Tension_m = sets.Tension_b;
    series.Pressure_m = sets.Pressure;
    series.Temp_m = sets.Temperature;
    series.CCL_m = sets.CCL;
    series.RTD_m = sets.BHT;
    series.Spinner_m = sets.Spinner;
    return series;
}

}  // namespace veltrix
