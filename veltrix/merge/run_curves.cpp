/*
 * Derives which gauge series the merge chart shows from which job data sets hold points, then
 * derives the selected-run chart's curves from those flags.
 */
#include "veltrix/merge/run_curves.h"

namespace veltrix {

MergeChartShown mergeChartShownFor(const JobDataSets& sets) {
    return {.Tension_m = !sets.Tension.empty(),
            .Pressure_m = !sets.Pressure.empty(),
            .Temp_m = !sets.Temperature.empty(),
            .CCL_m = !sets.CCL.empty(),
            .RTD_m = !sets.BHT.empty(),
            .Spinner_m = !sets.Spinner.empty()};
}

RunCurves runCurvesFor(const MergeChartShown& shown) {
    RunCurves curves;
    curves.tension = shown.Tension_m;
    curves.ccl = shown.CCL_m;
    curves.pressure = shown.Pressure_m;
    // The RTD temperature alone is enough for the temperature curve, so a job with BHT data but no
    // gauge temperature still gets temperature and, below, differential temperature.
    curves.temperature = shown.Temp_m || shown.RTD_m;
    curves.spinner = shown.Spinner_m;
    curves.pseudoDensity = curves.pressure;
    curves.differentialTemperature = curves.temperature;
    return curves;
}

}  // namespace veltrix
