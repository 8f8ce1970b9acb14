/*
 * Tests applySpinnerGain, which multiplies rates below the lower limit by the lower gain and then
 * rates above the upper limit by the upper gain. It also tests proposedSpinnerGain, which proposes
 * the data's own range with unit gains. A copied DataSet shares its values, so the gain shows
 * through every copy.
 */
#include "veltrix/merge/spinner_gain.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrix {
namespace {

// The times are one day apart and play no part in these tests.
DataSet spinnerOf(std::vector<double> rates) {
    std::vector<double> times(rates.size());
    for (std::size_t i = 0; i < times.size(); ++i) times[i] = 45000.0 + static_cast<double>(i);
    return DataSet(makeColumn(std::move(times)), makeColumn(std::move(rates)));
}

std::vector<double> ratesOf(const DataSet& set) {
    return {set.ys().begin(), set.ys().end()};
}

TEST(SpinnerGain, ScalesBelowTheLowerAndAboveTheUpperLimit) {
    const DataSet spinner = spinnerOf({0.5, 5, 50});
    const DataSet mergeView = spinner;  // the merge chart shares the values
    // The gain is lower limit 1, lower gain 2, upper limit 10, upper gain 0.5. So 0.5 becomes 1
    // and 50 becomes 25.
    applySpinnerGain(spinner, {1, 2, 10, 0.5});
    EXPECT_EQ(ratesOf(spinner), (std::vector<double>{1, 5, 25}));
    EXPECT_EQ(ratesOf(mergeView), (std::vector<double>{1, 5, 25}));
}

TEST(SpinnerGain, TheUpperTestSeesTheRateAfterTheLowerGain) {
    const DataSet spinner = spinnerOf({-3, 4});
    applySpinnerGain(spinner, {0, -10, 20, 0.5});
    // -3 becomes 30 below the lower limit, then halves above the upper one.
    EXPECT_EQ(ratesOf(spinner), (std::vector<double>{15, 4}));
}

TEST(SpinnerGain, ProposesTheDataRangeWithUnitGains) {
    // The limits are the smallest and largest rates, -1.5 and 7.25.
    const SpinnerGain proposal = proposedSpinnerGain(spinnerOf({3, -1.5, 7.25, 0}));
    EXPECT_EQ(proposal.lowerLimit, -1.5);
    EXPECT_EQ(proposal.upperLimit, 7.25);
    EXPECT_EQ(proposal.lowerGain, 1);
    EXPECT_EQ(proposal.upperGain, 1);

    // The proposal leaves every rate as it is.
    const DataSet spinner = spinnerOf({3, -1.5, 7.25, 0});
    // The extremes sit exactly at the limits, and the gains of 1 leave every rate unchanged.
    applySpinnerGain(spinner, proposedSpinnerGain(spinner));
    EXPECT_EQ(ratesOf(spinner), (std::vector<double>{3, -1.5, 7.25, 0}));
}

}  // namespace
}  // namespace veltrix
