/*
 * Tests runLiveSampling on the fixture's virtual-time tool string: one data request a second, the
 * first two received readings held back, lost requests skipped without moving the beat, and a stop
 * either by stop token or by the callback refusing a reading. sample() wraps runLiveSampling with
 * a callback that stores each ShownReading and refuses once refuseAfter readings are stored.
 * shownTimes() reduces the stored readings to their sinceStart values for comparison.
 */
#include "rvxmod/sampling/live_sampling.h"

#include <gtest/gtest.h>

#include "rvxmod/download/calibrated_converter.h"
#include "tests/rvxmod/sampling/sampling_fixture.h"

namespace rvxmod::testing {
namespace {

using std::chrono::milliseconds;

class LiveSamplingTest : public SamplingTest {
protected:
    // Samples raw values for up to `duration`, keeping every reading shown.
    SamplingTally sample(std::optional<milliseconds> duration, std::stop_token stop = {}) {
        // The SamplingLine combines the fixture's link and tool string with this test's format and
        // converter. Tests therefore steer a run only through the fixture's loss hook, refuseAfter
        // and the arguments.
        const SamplingLine sampling{*line.link, line.toolString, format, converter};
        return runLiveSampling(sampling, stop, duration, [this](const ShownReading& reading) {
            shown.push_back(reading);
            // Returning false refuses the reading and ends the run. With refuseAfter 2, the first
            // push leaves size 1 < 2 and is accepted, while the second leaves 2 < 2 and is
            // refused. The refused reading still counts in tally.shown.
            return shown.size() < refuseAfter;
        });
    }
    std::vector<milliseconds> shownTimes() const {
        std::vector<milliseconds> times;
        for (const ShownReading& reading : shown) times.push_back(reading.sinceStart);
        return times;
    }

    ReadingFormat format;
    CalibratedConverter converter{CalculationMethod::Coefficients};
    std::vector<ShownReading> shown;
    std::size_t refuseAfter = 1000;
};

TEST_F(LiveSamplingTest, ARequestASecondAndTheFirstTwoReadingsAreNotShown) {
    const milliseconds begun = line.clock.now();
    // Five seconds at one request a second gives 5 requests. The first two readings are warm-up,
    // so 3 are shown, at 3000, 4000 and 5000 ms.
    const SamplingTally tally = sample(milliseconds(5000));
    EXPECT_EQ(tally.requests, 5);
    EXPECT_EQ(tally.answered, 5);
    EXPECT_EQ(tally.shown, 3);
    EXPECT_EQ(shownTimes(), (std::vector<milliseconds>{milliseconds(3000), milliseconds(4000),
                                                       milliseconds(5000)}));
    // The first shown reading is 3 s into the run, which is 3/3600 of an hour.
    EXPECT_DOUBLE_EQ(hoursSinceStart(shown.front()), 3.0 / 3600);
    // Every tool of the string has its rows, in whole counts.
    ASSERT_EQ(shown.front().values.size(), line.toolString.ToolChain.size());
    for (const ToolReading& tool : shown.front().values)
        for (const std::string& row : tool.rows)
            EXPECT_EQ(row.find_first_not_of("-0123456789."), std::string::npos) << row;
    // Less than 5500 ms of virtual time shows that the run ends at its duration rather than
    // waiting for another beat.
    EXPECT_LT(line.clock.now() - begun, milliseconds(5500));
}

TEST_F(LiveSamplingTest, AnUnansweredRequestIsSkippedAndTheCycleKeepsItsBeat) {
    // Losing request 2 leaves answers for requests 1, 3, 4, 5 and 6. The warm-up uses the answers
    // to 1 and 3, so readings are shown at 4000, 5000 and 6000 ms.
    loseDataRequest = [](int request) { return request == 2; };
    const SamplingTally tally = sample(milliseconds(6000));
    EXPECT_EQ(tally.requests, 6);
    EXPECT_EQ(tally.answered, 5);
    // The warm-up counts readings received, so the second one is the third request's.
    EXPECT_EQ(shownTimes(), (std::vector<milliseconds>{milliseconds(4000), milliseconds(5000),
                                                       milliseconds(6000)}));
}

TEST_F(LiveSamplingTest, StopsWhenAskedOrWhenAReadingIsRefused) {
    std::stop_source stopper;
    refuseAfter = 1000;
    loseDataRequest = [&](int request) {
        if (request == 4) stopper.request_stop();
        return false;
    };
    // With no duration, only the stop token can end this run. It is requested as the fourth data
    // request goes out, and dataRequests() confirms that no further request followed.
    EXPECT_EQ(sample(std::nullopt, stopper.get_token()).requests, 4);
    EXPECT_EQ(dataRequests(), 4);

    // The refusal count is based on shown.size(), so leftovers from the first run would make the
    // second run refuse at once.
    shown.clear();
    loseDataRequest = nullptr;
    refuseAfter = 2;
    const SamplingTally tally = sample(std::nullopt);
    EXPECT_EQ(tally.shown, 2);
    EXPECT_EQ(tally.requests, 4);
}

}  // namespace
}  // namespace rvxmod::testing
