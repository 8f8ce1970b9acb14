/*
 * Proposes and applies a two-sided gain on the spinner rates: the proposal spans the rates present
 * with unit gains, and applying rescales rates outside the limits in place.
 */
#include "veltrix/merge/spinner_gain.h"

#include <algorithm>
#include <span>

namespace veltrix {

SpinnerGain proposedSpinnerGain(const DataSet& spinner) {
    // An empty series gets the defaults: both limits 0, both gains 1.
    if (spinner.empty()) return {};
    const std::span<const double> rates = spinner.ys();
    const auto [lowest, highest] = std::minmax_element(rates.begin(), rates.end());
    return {*lowest, 1, *highest, 1};
}

void applySpinnerGain(const DataSet& spinner, const SpinnerGain& gain) {
    Column& rates = *spinner.yColumn();
    for (std::size_t i = 0; i < spinner.size(); ++i) {
        double rate = rates[i];
        if (rate < gain.lowerLimit) rate *= gain.lowerGain;
        if (rate > gain.upperLimit) rate *= gain.upperGain;
        // Only a rate the gain changed is written back.
        if (rate != rates[i]) rates.set(i, rate);
    }
}

}  // namespace veltrix
