/*
 * Tests how gradient stops are captured from a merged job. stopSampleAt picks the gauge sample
 * under the mouse time. captureStop asks the user through the port and, on Yes, writes the stop
 * into the gradient table, the stop list and the job log. stopMarkers lists the stops to draw.
 * capture queues one answer and calls captureStop on the fixture's shared state, so stops build up
 * across calls within a test. Stops are numbered by nextStop, and a job holds at most 50 of them.
 */
#include "veltrix/gradients/stop_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/date_time.h"
#include "tests/support/scripted_user_port.h"
#include "veltrix/gradients/stop_markers.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;

// One second as a fraction of a day, the unit that the DateTime values here count in.
constexpr double kSecond = 1.0 / 86400;
// 2023/01/02 10:00:00
const rvx::DateTime kStart = 44928.0 + 10.0 / 24;

// Builds a DataSet from a time column and a value column.
DataSet pointsOf(std::vector<double> x, std::vector<double> y) {
    return DataSet(makeColumn(std::move(x)), makeColumn(std::move(y)));
}

// Gauge samples every 10 s, a depth record every 5 s going down 1 ft a second.
class StopCapture : public ::testing::Test {
protected:
    // Gauge sample i is at 10·i s, with pressure 1000 + 100·i + 0.125 and temperature 80 + i.
    // Depth record i is at 5·i s, at depth 500 + 5·i. For example, sample 2 is at 20 s with
    // 1200.125 psi and 82 degC, and the depth at that time is 520.
    StopCapture() {
        std::vector<double> gaugeTimes, pressures, temperatures, depthTimes, depths;
        for (int i = 0; i < 6; ++i) {
            gaugeTimes.push_back(kStart + 10 * i * kSecond);
            pressures.push_back(1000.0 + 100 * i + 0.125);
            temperatures.push_back(80.0 + i);
        }
        for (int i = 0; i < 12; ++i) {
            depthTimes.push_back(kStart + 5 * i * kSecond);
            depths.push_back(500.0 + 5 * i);
        }
        job.data.Pressure = pointsOf(gaugeTimes, pressures);
        job.data.Temperature = pointsOf(gaugeTimes, temperatures);
        job.data.Depth = pointsOf(depthTimes, depths);
        job.units.pressure = "psi";
        job.units.temperature = "degC";
        // merged lets a capture take a depth for the stop; without it, the depth cell gets a
        // blank.
        job.flags.merged = true;
    }

    // Queues the answer for the next yes/no question, then captures the given sample with the
    // fixture's job, table, log and port.
    bool capture(std::size_t sample, bool answer) {
        port.answers.push_back(answer);
        return captureStop(gradients, log, job, sample, port);
    }

    Job job;
    StopGradients gradients;
    JobLog log;
    rvx::testing::ScriptedUserPort port;
};

// At 25 s, the first sample not earlier is 3, so the one before it, 2, is taken. At exactly 20 s
// the first not earlier is 2 itself, giving 1. A time before the data gives 0, and a time after
// the last sample at 50 s gives nothing. With Pressure cut to one point, 35 s is looked up in
// Temperature, giving 3.
TEST_F(StopCapture, TheSampleUnderTheMouseIsTheOneBeforeTheFirstNotEarlier) {
    EXPECT_EQ(stopSampleAt(job, kStart + 25 * kSecond), 2u);
    EXPECT_EQ(stopSampleAt(job, kStart + 20 * kSecond), 1u);
    EXPECT_EQ(stopSampleAt(job, kStart - kSecond), 0u);
    EXPECT_EQ(stopSampleAt(job, kStart + 60 * kSecond), std::nullopt);
    // Beyond the pressure data the temperature series is tried.
    job.data.Pressure = pointsOf({kStart}, {1000.0});
    EXPECT_EQ(stopSampleAt(job, kStart + 35 * kSecond), 3u);
}

// Yes writes 1200.125 rounded to two decimals, the temperature, and the depth at the sample's time
// into row 0. It also records sample 2, advances nextStop to 2 and fills the first log row; the
// question is accompanied by one beep.
TEST_F(StopCapture, YesFillsTheRowTheListTheSampleIndexAndTheJobLog) {
    ASSERT_TRUE(capture(2, true));
    EXPECT_EQ(port.textsOf(Kind::YesNo),
              std::vector<std::string>{
                  "Stop #1 =1200.13psi, 82.00degC\n\nDo you want Add those values ?"});
    EXPECT_EQ(port.textsOf(Kind::Sound).size(), 1u);
    EXPECT_TRUE(gradients.tabShown);
    EXPECT_EQ(gradients.table.cell(0, GradientTable::DepthColumn), "520.00");  // depth at 10:00:20
    EXPECT_EQ(gradients.table.cell(0, GradientTable::PressureColumn), "1200.13");
    EXPECT_EQ(gradients.table.cell(0, GradientTable::TemperatureColumn), "82.00");
    EXPECT_EQ(gradients.stops.entries, std::vector<std::string>{"Stop #1 =1200.13psi, 82.00degC"});
    EXPECT_EQ(gradients.stops.indices[0], 2u);
    EXPECT_EQ(gradients.stops.nextStop, 2);
    ASSERT_EQ(log.rowCount(), 2);
    const JobLog::Row expected{"01/02/23 10:00:20", "520.00", "1200.13", "82.00", "Stop #1"};
    for (int column = 0; column < JobLog::columnCount; ++column) {
        EXPECT_EQ(log.cell(0, column), expected[static_cast<std::size_t>(column)]);
    }

    // Without a merge the depth is a blank; a full job log takes no row.
    job.flags.merged = false;
    log.setCell(1, JobLog::TimeColumn, "typed");
    // Sample 4 is still taken into the stop list and the table, with a single blank as its depth.
    ASSERT_TRUE(capture(4, true));
    EXPECT_EQ(gradients.table.cell(1, GradientTable::DepthColumn), " ");
    EXPECT_EQ(log.rowCount(), 2);
    EXPECT_EQ(gradients.stops.indices[1], 4u);
}

// A No answer beeps but changes nothing. Capturing the same sample as the previous stop returns
// false before any question or beep, while a different sample is accepted again.
TEST_F(StopCapture, NoOnlyBeepsAndTheSameSampleTwiceDoesNothing) {
    EXPECT_FALSE(capture(2, false));
    EXPECT_EQ(port.textsOf(Kind::Sound).size(), 1u);
    EXPECT_EQ(gradients.stops.nextStop, 1);
    EXPECT_FALSE(gradients.tabShown);
    EXPECT_EQ(gradients.table.cell(0, GradientTable::PressureColumn), "");
    EXPECT_EQ(log.cell(0, JobLog::TimeColumn), "");

    ASSERT_TRUE(capture(2, true));
    port.events.clear();
    EXPECT_FALSE(capture(2, true));
    EXPECT_TRUE(port.events.empty());  // no question, no beep
    EXPECT_TRUE(capture(3, true));
}

// Alternating samples 2 and 1 fill 49 stops, and the 50th stop gets row 49, labelled 50. A 51st
// stop is refused with a warning and no question; nextStop stays at 51, and the table and the list
// stay at 50.
TEST_F(StopCapture, TheRowOfStop50IsAddedAndA51stStopIsRefused) {
    // Samples alternate, so no stop repeats the one before it.
    for (int stop = 1; stop <= 49; ++stop) ASSERT_TRUE(capture(1 + stop % 2, true));
    EXPECT_EQ(gradients.table.rowCount(), 49);
    ASSERT_TRUE(capture(3, true));
    EXPECT_EQ(gradients.table.rowCount(), 50);
    EXPECT_EQ(gradients.table.cell(49, GradientTable::StopColumn), "50");
    EXPECT_EQ(gradients.stops.indices[49], 3u);

    port.events.clear();
    EXPECT_FALSE(capture(4, true));
    EXPECT_EQ(port.textsOf(Kind::Warning),
              std::vector<std::string>{"A job keeps at most 50 stops: this stop was not added."});
    EXPECT_TRUE(port.textsOf(Kind::YesNo).empty());
    EXPECT_EQ(gradients.stops.nextStop, 51);
    EXPECT_EQ(gradients.table.rowCount(), 50);
    EXPECT_EQ(gradients.stops.entries.size(), 50u);
}

// The walk starts at the first entry and stops at the first empty index. An index not below the
// sample count, here 40 with 10 samples, gets no marker, but the walk goes on past it.
TEST(StopMarkers, MarkStopsUpToTheFirstWithoutASampleThatLieInThePressureData) {
    StopList stops;
    stops.indices[0] = 4;
    stops.indices[1] = 40;  // beyond the data: not drawn, but later stops still are
    stops.indices[2] = 7;
    stops.indices[4] = 9;  // after stop 4's empty index: never reached
    const std::vector<StopMarker> markers = stopMarkers(stops, 10);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0].stop, 1);
    EXPECT_EQ(markers[1].stop, 3);
    EXPECT_EQ(markers[1].sample, 7u);
}

}  // namespace
}  // namespace veltrix
