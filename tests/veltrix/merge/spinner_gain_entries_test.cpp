/*
 * Tests the four text boxes of the spinner gain dialog, in the order lower limit, lower gain,
 * upper limit, upper gain. spinnerGainEntries fills them from the rate range, using the given
 * decimal separator, with gains of 1. applySpinnerGainEntries parses all four boxes and applies
 * the gain to the data, or reports a box that is not a number and changes nothing. rateAxisRange
 * needs only the two limits, and fails when either limit does not parse or the lower one is not
 * below the upper.
 */
#include "veltrix/merge/spinner_gain_entries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/merge/merge_test_job.h"

namespace veltrix {
namespace {

using rvx::testing::ScriptedUserPort;

DataSet spinnerOf(std::vector<double> rates) {
    return testing::timeSeries({0, 1, 2}, std::move(rates));
}

std::vector<double> ratesOf(const DataSet& set) {
    return {set.ys().begin(), set.ys().end()};
}

TEST(SpinnerGainEntries, OpenWithTheRateRangeInTheLocaleFormAndUnitGains) {
    const SpinnerGainEntries entries = spinnerGainEntries(spinnerOf({0.5, 5, 50.25}), ',');
    EXPECT_EQ(entries.lowerLimit, "0,5");
    EXPECT_EQ(entries.lowerGain, "1");
    EXPECT_EQ(entries.upperLimit, "50,25");
    EXPECT_EQ(entries.upperGain, "1");
}

TEST(SpinnerGainEntries, OkAppliesTheTypedGainAndTheAxisTakesTheLimits) {
    // The set is const, yet the gain changes its values in place.
    const DataSet spinner = spinnerOf({0.5, 5, 50});
    ScriptedUserPort port;
    // 0.5 is below the limit 1 and doubles to 1, 50 is above 10 and halves to 25, and 5 is left as
    // it is.
    ASSERT_TRUE(applySpinnerGainEntries(spinner, {"1", "2", "10", "0.5"}, '.', port));
    EXPECT_EQ(ratesOf(spinner), (std::vector<double>{1, 5, 25}));
    const auto range = rateAxisRange({"1", "2", "10", "0.5"}, '.');
    ASSERT_TRUE(range);
    EXPECT_EQ(range->lower, 1);
    EXPECT_EQ(range->upper, 10);
}

TEST(SpinnerGainEntries, ABoxThatIsNotANumberIsReportedAndChangesNothing) {
    const DataSet spinner = spinnerOf({0.5, 5, 50});
    ScriptedUserPort port;
    EXPECT_FALSE(applySpinnerGainEntries(spinner, {"1", "2", "10", "half"}, '.', port));
    EXPECT_EQ(ratesOf(spinner), (std::vector<double>{0.5, 5, 50}));
    EXPECT_EQ(port.textsOf(ScriptedUserPort::Kind::Error),
              std::vector<std::string>{"'half' is not a valid floating point value."});
    // The limits still stand, so the axis is fixed to them all the same.
    EXPECT_TRUE(rateAxisRange({"1", "2", "10", "half"}, '.'));
    EXPECT_FALSE(rateAxisRange({"ten", "2", "10", "1"}, '.'));
    // A lower limit equal to the upper one gives no axis range.
    EXPECT_FALSE(rateAxisRange({"10", "2", "10", "1"}, '.'));
}

}  // namespace
}  // namespace veltrix
