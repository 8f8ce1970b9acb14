/*
 * Builds the curve set for a replayed run: it starts from the curves of the series that have data.
 * Each stored Active style of the merge chart then switches one curve on or off. Finally,
 * pseudo-density and differential temperature are tied to the job's include flag.
 */
#include "veltrix/project/project_run_curves.h"

#include <array>

namespace veltrix {

RunCurves projectRunCurves(const Job& job, const std::vector<StyleChange>& styles) {
    RunCurves curves = runCurvesFor(mergeChartShownFor(job.data));
    // These are the six merge-chart curves in StyledSeries order from MergeSeries1; for example, a
    // change to MergeSeries3 gives number 2 and sets ccl.
    const std::array<bool RunCurves::*, 6> styled{&RunCurves::speed,       &RunCurves::tension,
                                                  &RunCurves::ccl,         &RunCurves::pressure,
                                                  &RunCurves::temperature, &RunCurves::spinner};
    for (const StyleChange& change : styles) {
        const int number =
            static_cast<int>(change.series) - static_cast<int>(StyledSeries::MergeSeries1);
        // Only Active changes count. Series before MergeSeries1, and MergeSeries7 and MergeSeries8
        // (numbers 6 and 7), are skipped. A later change to the same curve overrides an earlier
        // one.
        if (change.attribute != StyleAttribute::Active || number < 0 ||
            number >= static_cast<int>(styled.size())) {
            continue;
        }
        curves.*styled[static_cast<std::size_t>(number)] = change.active;
    }
    curves.pseudoDensity = curves.pseudoDensity && job.includePseudoDensity;
    curves.differentialTemperature = curves.differentialTemperature && job.includePseudoDensity;
    return curves;
}

}  // namespace veltrix
