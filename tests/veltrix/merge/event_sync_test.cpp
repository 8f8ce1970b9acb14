/*
 * Tests syncEvents and replaySyncPoints. syncEvents rescales the clock of each marked gauge series
 * so that its event lands one run length after the series' first sample inside the run, stretching
 * the samples in between and shifting later ones by the same offset, then appends a SyncPoint
 * holding the run and the marks. Pressure and temperature follow the pressure mark, and CCL and
 * RTD follow the CCL mark. Every test starts from syncJob, changes one input and compares sample
 * times in seconds, sync points and the port's messages. Replay must rebuild the same clocks on a
 * fresh job.
 */
#include "veltrix/merge/event_sync.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/merge/merge_test_job.h"
#include "veltrix/data/job.h"

namespace veltrix {
namespace {

using rvx::testing::ScriptedUserPort;
using testing::dayAt;
using testing::timeSeries;

constexpr double kTenAm = 36000;
constexpr double kElevenAm = 39600;
// Sample times are day fractions, so a second is compared only to this tolerance.
constexpr double kSecondTolerance = 1e-5;

// A merged job whose run goes from the depth point at 10:00:00 (index 1) to the one at 11:00:00
// (index 2), with pressure and temperature sampled at the same moments: the first sample after
// the run start at 10:00:05 and the pressure event at 11:00:35 (index 3).
Job syncJob() {
    Job job;
    DepthColumns columns;
    columns.time = makeColumn(testing::daysAt({35990, kTenAm, kElevenAm, 39700}));
    columns.depth = makeColumn({100, 101, 500, 510});
    columns.speed = makeColumn({1, 1, 1, 1});
    showDepthColumns(job.data, columns);
    const std::vector<double> gaugeSeconds{35995, 36005, 37000, 39635, 39700, 40000};
    job.data.Pressure = timeSeries(gaugeSeconds, {1, 2, 3, 4, 5, 6});
    job.data.Temperature = timeSeries(gaugeSeconds, {7, 8, 9, 10, 11, 12});
    job.data.CCL = timeSeries({35000, 36010, 39610, 40000}, {0, 1, 0, 1});
    job.data.BHT = timeSeries({35000, 36010, 39610, 40000}, {50, 51, 52, 53});
    job.flags.merged = true;
    // Run indices 1 and 2 point at the 10:00:00 and 11:00:00 depth rows, a run length of 3600 s.
    testing::selectRun(job, 1, 2);
    job.eventMarks.SelPressure = 3;
    return job;
}

std::vector<double> secondsOf(const DataSet& set) {
    std::vector<double> seconds;
    // Day values count from testing::kStartDay; multiplying by 86400 turns the offset into
    // seconds.
    for (const double day : set.xs()) seconds.push_back((day - testing::kStartDay) * 86400.0);
    return seconds;
}

void expectSeconds(const DataSet& set, const std::vector<double>& expected) {
    const std::vector<double> actual = secondsOf(set);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], kSecondTolerance) << i;
    }
}

// 10:00:05 + (t − 10:00:05) × 3600 / 3630 up to the event, 30 s earlier after it.
const std::vector<double> kPressureSynced{35995, 36005, 36005 + 995.0 * 3600.0 / 3630.0,
                                          39605, 39670, 39970};

TEST(SyncEvents, MovesTheEventToTheRunLengthAfterTheFirstSampleAndLaterSamplesWithIt) {
    Job job = syncJob();
    ScriptedUserPort port;
    // The first pressure sample after 10:00:00 is 36005 s and the event is at 39635 s, so the
    // stretch factor is 3600 / 3630; the sample at 35995 s, before that first one, keeps its time.
    ASSERT_TRUE(syncEvents(job, port));
    expectSeconds(job.data.Pressure, kPressureSynced);
    expectSeconds(job.data.Temperature, kPressureSynced);
    expectSeconds(job.data.CCL, {35000, 36010, 39610, 40000});  // not marked
    // The sync point holds the run indices 1 and 2, the pressure mark 3, and -1 in the last two
    // fields.
    EXPECT_EQ(job.syncPoints, (std::vector<SyncPoint>{{1, 2, 3, -1, -1}}));
    EXPECT_TRUE(port.textsOf(ScriptedUserPort::Kind::Warning).empty());
    EXPECT_TRUE(port.commandsBalanced());
}

TEST(SyncEvents, TwiceChangesNothingTheSecondTimeButKeepsTwoSyncPoints) {
    Job job = syncJob();
    ScriptedUserPort port;
    syncEvents(job, port);
    const std::vector<double> once = secondsOf(job.data.Pressure);
    // After the first sync the event sits exactly 3600 s after 36005 s, so the factor is 1 and the
    // times stay; the second call still records its own point.
    ASSERT_TRUE(syncEvents(job, port));
    EXPECT_EQ(secondsOf(job.data.Pressure), once);
    EXPECT_EQ(job.syncPoints, (std::vector<SyncPoint>{{1, 2, 3, -1, -1}, {1, 2, 3, -1, -1}}));
}

TEST(SyncEvents, TheCclClockCarriesTheRtdAndAMarkBeyondItsSeriesIsIgnored) {
    Job job = syncJob();
    job.eventMarks.SelPressure = 6;  // one past the last pressure sample
    job.eventMarks.SelCCL = 3;       // 40000 s: 10:00:10 + 3600 s afterwards
    ScriptedUserPort port;
    // The pressure mark past its series is skipped but still recorded. The CCL clock starts from
    // 36010 s, the first CCL sample after 10:00:00, and its event at 40000 s moves to 36010 + 3600
    // = 39610 s.
    ASSERT_TRUE(syncEvents(job, port));
    expectSeconds(job.data.Pressure, {35995, 36005, 37000, 39635, 39700, 40000});
    const std::vector<double> cclSynced{35000, 36010, 36010 + 3600.0 * 3600.0 / 3990.0, 39610};
    expectSeconds(job.data.CCL, cclSynced);
    expectSeconds(job.data.BHT, cclSynced);
    EXPECT_EQ(job.syncPoints, (std::vector<SyncPoint>{{1, 2, 6, 3, -1}}));
}

TEST(SyncEvents, AnEventAtTheFirstSampleOfTheRunLeavesItsClockAndSaysSo) {
    Job job = syncJob();
    job.eventMarks.SelPressure = 1;  // 10:00:05 itself
    job.eventMarks.SelSpinner = 0;   // no spinner data: ignored
    ScriptedUserPort port;
    // The event is not after the run's first sample, so that clock is kept and one warning is
    // raised per series; the call still returns true and records its point.
    ASSERT_TRUE(syncEvents(job, port));
    expectSeconds(job.data.Pressure, {35995, 36005, 37000, 39635, 39700, 40000});
    // The temperature is marked through the pressure mark too, so it says so as well.
    EXPECT_EQ(port.textsOf(ScriptedUserPort::Kind::Warning),
              (std::vector<std::string>{"The Pressure event is not after the first sample of the "
                                        "run: its clock was left unchanged.",
                                        "The Temp event is not after the first sample of the "
                                        "run: its clock was left unchanged."}));
    EXPECT_EQ(job.syncPoints.size(), 1u);
}

TEST(SyncEvents, WithoutAMergedChartOrADefinedRunNothingHappens) {
    for (const bool merged : {false, true}) {
        Job job = syncJob();
        job.flags.merged = merged;
        // With merged set, the selection state kStartPicked alone must stop the sync.
        if (merged) job.selection.state = MergeSelection::kStartPicked;
        ScriptedUserPort port;
        EXPECT_FALSE(syncEvents(job, port));
        expectSeconds(job.data.Pressure, {35995, 36005, 37000, 39635, 39700, 40000});
        EXPECT_TRUE(job.syncPoints.empty());
        EXPECT_TRUE(port.commandsBalanced());
    }
}

TEST(SyncEvents, ARunOutsideTheDepthDataIsReportedAndChangesNothing) {
    Job job = syncJob();
    // Index 4 is one past the last of the four depth rows.
    job.selection.SelRunXY2 = 4;
    ScriptedUserPort port;
    EXPECT_FALSE(syncEvents(job, port));
    EXPECT_EQ(port.textsOf(ScriptedUserPort::Kind::Error),
              std::vector<std::string>{"The selected run lies outside the depth data."});
    EXPECT_TRUE(job.syncPoints.empty());
}

TEST(ReplaySyncPoints, ReproducesTheCorrectedClocksAndRestoresTheSelection) {
    Job corrected = syncJob();
    ScriptedUserPort port;
    syncEvents(corrected, port);
    // A second sync with other marks gives the stored list a second, different correction.
    corrected.eventMarks = {-1, 3, -1};
    syncEvents(corrected, port);

    Job replayed = syncJob();
    replayed.eventMarks = {};
    replayed.selection.SelRunXY2 = 3;  // the run picked when the project was saved
    const MergeSelection before = replayed.selection;
    // The selection's run end differs from the stored points, yet the clocks must match the
    // corrected job's; afterwards the marks are unset and the selection is as it was before.
    replaySyncPoints(replayed, corrected.syncPoints, port);
    EXPECT_EQ(secondsOf(replayed.data.Pressure), secondsOf(corrected.data.Pressure));
    EXPECT_EQ(secondsOf(replayed.data.CCL), secondsOf(corrected.data.CCL));
    EXPECT_EQ(replayed.syncPoints, corrected.syncPoints);
    EXPECT_EQ(replayed.eventMarks.SelPressure, -1);
    EXPECT_EQ(replayed.eventMarks.SelCCL, -1);
    EXPECT_EQ(replayed.selection.SelRunXY2, before.SelRunXY2);
    EXPECT_EQ(replayed.selection.state, before.state);
}

}  // namespace
}  // namespace veltrix
