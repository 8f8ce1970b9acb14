#pragma once

#include "veltrix/data/job_data_sets.h"

namespace veltrix {

// Which gauge series of the merge chart `Chart4` are shown. `Depth_m` and `Speed_m` always are.
struct MergeChartShown {
    bool Tension_m = false;
    bool Pressure_m = false;
    bool Temp_m = false;
    bool CCL_m = false;
    bool RTD_m = false;
    bool Spinner_m = false;
};

// "&Merge all" shows the series that have data.
MergeChartShown mergeChartShownFor(const JobDataSets& sets);

// Which series of the selected-run chart `Chart5` are shown; the LAS file has a column for each.
struct RunCurves {
    bool speed = true;                     // MergeSeries1
    bool tension = false;                  // MergeSeries2
    bool ccl = false;                      // MergeSeries3
    bool pressure = false;                 // MergeSeries4
    bool temperature = false;              // MergeSeries5
    bool spinner = false;                  // MergeSeries6
    bool pseudoDensity = false;            // MergeSeries7
    bool differentialTemperature = false;  // MergeSeries8
};

// A merged run shows the series whose merge-chart series are shown: temperature for the gauge or
// the RTD temperature, pseudo-density with pressure, differential temperature with temperature.
RunCurves runCurvesFor(const MergeChartShown& shown);

}  // namespace veltrix
