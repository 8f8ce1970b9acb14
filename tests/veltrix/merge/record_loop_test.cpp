#include "veltrix/merge/record_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/veltrix/merge/merge_test_job.h"

namespace veltrix {
namespace {

using testing::dayAt;
using testing::requestFor;
using testing::sampledSeries;
using testing::selectRun;
using testing::setDepthRecord;
using testing::steadyDepths;

constexpr double kTimeTolerance = 1e-9;  // days: well under a millisecond
constexpr double kValueTolerance = 1e-6;
// A date-time resolves about a microsecond, so a difference over 0.1 ft carries its error tenfold.
constexpr double kDensityTolerance = 1e-4;

// Pressure rising 2 psi a second, sampled every second.
double pressureAt(double second) {
    return 1000.0 + 2.0 * second;
}

// Down from 100 at 0.25 ft/s, one point a second, for 100 s; the run ends at point 80 (120 ft).
Job downwardJob() {
    Job job;
    setDepthRecord(job, steadyDepths(100.0, 0.25, 100));
    job.data.Pressure = sampledSeries(-10, 200, pressureAt);
    selectRun(job, 0, 80);
    return job;
}

// Up from 125 at 0.25 ft/s; the run ends at point 80 (105 ft).
Job upwardJob() {
    Job job;
    setDepthRecord(job, steadyDepths(125.0, -0.25, 100));
    job.data.Pressure = sampledSeries(-10, 200, pressureAt);
    selectRun(job, 0, 80);
    return job;
}

MergeOutcome merged(const Job& job, SensorOffsets offsets = {}) {
    rvx::Result<MergeOutcome> outcome = computeMergeRun(requestFor(job, offsets));
    EXPECT_TRUE(outcome.ok()) << (outcome.ok() ? "" : outcome.error().message);
    return outcome.ok() ? std::move(outcome).value() : MergeOutcome{};
}

TEST(RecordLoop, DownwardRunStepsFromTheStartDepthUntilTheEndPointIsReached) {
    const MergeOutcome outcome = merged(downwardJob());
    const std::vector<MergeRecord>& records = outcome.run.records;
    EXPECT_EQ(outcome.runDirection, 1);
    EXPECT_DOUBLE_EQ(outcome.run.step, 0.1);
    // The last record is the step in which the depth record reaches the end point.
    ASSERT_EQ(records.size(), 199u);
    EXPECT_NEAR(records.back().depth, 119.8, kValueTolerance);
    for (std::size_t s = 0; s < records.size(); ++s) {
        const double depth = 100.0 + 0.1 * static_cast<double>(s);
        const double second = (depth - 100.0) / 0.25;
        SCOPED_TRACE(s);
        EXPECT_NEAR(records[s].depth, depth, kValueTolerance);
        EXPECT_NEAR(records[s].time, dayAt(second), kTimeTolerance);
        EXPECT_NEAR(records[s].speed, second, kValueTolerance);  // speed = point index
        EXPECT_NEAR(records[s].pressure, pressureAt(second), kValueTolerance);
        EXPECT_EQ(records[s].tension, kNullValue);
        EXPECT_EQ(records[s].ccl, kNullValue);
        EXPECT_EQ(records[s].spinner, kNullValue);
        // No temperature at all: the difference is never computed and stays null, not 0.
        EXPECT_EQ(records[s].differentialTemperature, kNullValue);
    }
}

TEST(RecordLoop, PseudoDensityIsThePressureStepOverTheDepthStep) {
    const std::vector<MergeRecord> records = merged(downwardJob()).run.records;
    // The first record has no record before it to difference against.
    EXPECT_EQ(records[0].pseudoDensity, kNullValue);
    for (std::size_t s = 1; s < records.size(); ++s) {
        EXPECT_NEAR(records[s].pseudoDensity, 8.0, kDensityTolerance) << s;
    }
}

TEST(RecordLoop, UpwardRunStepsShallowerWithADecreasingDepth) {
    const MergeOutcome outcome = merged(upwardJob());
    const std::vector<MergeRecord>& records = outcome.run.records;
    EXPECT_EQ(outcome.runDirection, -1);
    EXPECT_DOUBLE_EQ(outcome.run.step, -0.1);
    ASSERT_EQ(records.size(), 199u);
    EXPECT_NEAR(records.front().depth, 125.0, kValueTolerance);
    EXPECT_NEAR(records.back().depth, 105.2, kValueTolerance);
    EXPECT_NEAR(records[10].depth, 124.0, kValueTolerance);
    EXPECT_NEAR(records[10].time, dayAt(4.0), kTimeTolerance);
    EXPECT_NEAR(records[10].pressure, pressureAt(4.0), kValueTolerance);
    EXPECT_NEAR(records[10].pseudoDensity, -8.0, kDensityTolerance);
}

TEST(RecordLoop, AGaugeGivesNullOutsideItsSamplesAndNoDifferenceAgainstANull) {
    Job job = downwardJob();
    job.data.Pressure = sampledSeries(10, 50, pressureAt);
    const std::vector<MergeRecord> records = merged(job).run.records;
    // Record 25 is passed at 10 s, the first sample; record 125 at 50 s, the last.
    for (std::size_t s = 0; s <= 25; ++s) EXPECT_EQ(records[s].pressure, kNullValue) << s;
    EXPECT_EQ(records[26].pseudoDensity, kNullValue);  // not (p − -999.25) / 0.1
    EXPECT_NEAR(records[27].pseudoDensity, 8.0, kDensityTolerance);
    EXPECT_NEAR(records[125].pressure, pressureAt(50.0), kValueTolerance);
    // Past the last sample nothing is extrapolated.
    for (std::size_t s = 126; s < records.size(); ++s) {
        EXPECT_EQ(records[s].pressure, kNullValue) << s;
        EXPECT_EQ(records[s].pseudoDensity, kNullValue) << s;
    }
}

TEST(RecordLoop, ASensorBelowTheReferenceLandsItsOffsetInRecordsDeeper) {
    const std::vector<MergeRecord> records =
        merged(downwardJob(), SensorOffsets{.pressure = 10.0}).run.records;
    ASSERT_EQ(records.size(), 199u);
    for (std::size_t s = 0; s < 100; ++s) EXPECT_EQ(records[s].pressure, kNullValue) << s;
    // Read at 105 ft (record 50), stored at 115 ft.
    EXPECT_NEAR(records[150].pressure, pressureAt(20.0), kValueTolerance);
    // The first shifted reading has no reading before it.
    EXPECT_EQ(records[100].pseudoDensity, kNullValue);
    EXPECT_NEAR(records[101].pseudoDensity, 8.0, kDensityTolerance);
}

TEST(RecordLoop, UpwardRunKeepsReadingsShiftedAheadOfTheLoop) {
    // A sensor above the reference on an upward run lands 10 records ahead.
    const std::vector<MergeRecord> records =
        merged(upwardJob(), SensorOffsets{.pressure = -1.0}).run.records;
    ASSERT_EQ(records.size(), 199u);
    for (std::size_t s = 0; s < 10; ++s) EXPECT_EQ(records[s].pressure, kNullValue) << s;
    for (std::size_t s = 10; s < records.size(); ++s) {
        const double readAtSecond = 0.4 * static_cast<double>(s - 10);
        EXPECT_NEAR(records[s].pressure, pressureAt(readAtSecond), kValueTolerance) << s;
    }
}

TEST(RecordLoop, DifferentialTemperatureFollowsTheRtdBeforeTheGaugeTemperature) {
    Job job = downwardJob();
    job.data.Temperature = sampledSeries(-10, 200, [](double s) { return 50.0 + s; });
    job.data.BHT = sampledSeries(-10, 200, [](double s) { return 60.0 + 0.5 * s; });
    const std::vector<MergeRecord> records = merged(job).run.records;
    EXPECT_EQ(records[0].differentialTemperature, kNullValue);
    EXPECT_NEAR(records[50].rtd, 60.0 + 0.5 * 20.0, kValueTolerance);
    EXPECT_NEAR(records[50].temperature, 50.0 + 20.0, kValueTolerance);
    EXPECT_NEAR(records[50].differentialTemperature, 2.0, kDensityTolerance);

    job.data.BHT = {};
    EXPECT_NEAR(merged(job).run.records[50].differentialTemperature, 4.0, kDensityTolerance);
}

struct EndPointCase {
    const char* name;
    std::vector<double> depths;
    int endPoint;
    std::size_t records;
    double lastDepth;
};

class RunEnd : public ::testing::TestWithParam<EndPointCase> {};

TEST_P(RunEnd, NeverStepsPastTheEndPointIntoTheNextPass) {
    Job job;
    setDepthRecord(job, GetParam().depths);
    selectRun(job, 0, GetParam().endPoint);
    const std::vector<MergeRecord> records = merged(job).run.records;
    ASSERT_EQ(records.size(), GetParam().records);
    EXPECT_NEAR(records.back().depth, GetParam().lastDepth, kValueTolerance);
    for (const MergeRecord& record : records) EXPECT_LE(record.time, job.selection.SelPoint2);
}

std::vector<double> joined(std::vector<double> first, const std::vector<double>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunEnd,
    ::testing::Values(
        // Down to 110 at point 40, then straight back up.
        EndPointCase{"Turn", joined(steadyDepths(100, 0.25, 40), steadyDepths(109.75, -0.25, 20)),
                     40, 99, 109.8},
        // Down to 110, ten seconds at rest there (end point 50), then up.
        EndPointCase{"Stop",
                     joined(joined(steadyDepths(100, 0.25, 40), std::vector<double>(10, 110.0)),
                            steadyDepths(109.75, -0.25, 20)),
                     50, 101, 110.0},
        // Up into readings of exactly 0: the run ends at the last real depth.
        EndPointCase{"ZeroReadings", {1.0, 0.5, 0.0, 0.0}, 3, 6, 0.5}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(RecordLoop, ARunFromTheSurfaceIsPassedWhenTheRecordLeavesZero) {
    Job job;
    setDepthRecord(job, {0.0, 0.0, 0.5, 1.0, 1.5});
    selectRun(job, 0, 4);
    const std::vector<MergeRecord> records = merged(job).run.records;
    ASSERT_EQ(records.size(), 12u);
    EXPECT_NEAR(records[0].time, dayAt(1.0), kTimeTolerance);
    EXPECT_NEAR(records[1].time, dayAt(1.2), kTimeTolerance);
    EXPECT_NEAR(records[11].depth, 1.1, kValueTolerance);
}

TEST(RecordLoop, ARunStartingWhereNoEarlierPointDiffersIsPassedAtItsStartPoint) {
    Job job;
    setDepthRecord(job, {100.0, 100.0, 100.0, 100.5, 101.0});
    selectRun(job, 2, 4);
    const std::vector<MergeRecord> records = merged(job).run.records;
    ASSERT_EQ(records.size(), 7u);  // 100.0 to 100.6
    EXPECT_NEAR(records[0].time, dayAt(2.0), kTimeTolerance);
    EXPECT_NEAR(records[0].speed, 2.0, kValueTolerance);
    // From there on the crossing is interpolated from point 2.
    EXPECT_NEAR(records[1].time, dayAt(2.2), kTimeTolerance);
}

TEST(RecordLoop, AnUnreadableDepthEndsTheRunKeepingTheRecordsBefore) {
    Job job;
    setDepthRecord(job, {100.0, 100.25, std::nan(""), 100.75, 101.0});
    selectRun(job, 0, 4);
    const MergeOutcome outcome = merged(job);
    EXPECT_TRUE(outcome.interrupted);
    EXPECT_EQ(outcome.run.records.size(), 3u);  // 100.0, 100.1, 100.2
}

TEST(RecordLoop, RefusesAStepBelowAThousandthAndRunPointsOutsideTheRecord) {
    Job job = downwardJob();
    for (const double interval : {0.0, -0.1, 0.0005, std::nan("")}) {
        job.depthInterval = interval;
        const auto outcome = computeMergeRun(requestFor(job));
        ASSERT_FALSE(outcome.ok()) << interval;
        EXPECT_EQ(outcome.error().message, "The depth interval must be at least 0.001.");
    }
    job.depthInterval = 0.1;
    job.selection.SelRunXY2 = 101;
    const auto outcome = computeMergeRun(requestFor(job));
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error().message, "The run points lie outside the depth data.");
}

}  // namespace
}  // namespace veltrix
