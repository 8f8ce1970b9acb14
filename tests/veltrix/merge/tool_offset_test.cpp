/*
 * Tests that a selected run computed with the tool string shifts the pressure readings, compared
 * with the same run computed without it. The two runs are built the same way and differ only in
 * useToolString, so their pressure columns must line up at an offset of 100 records. A downward
 * run pushes the readings deeper, leaving nulls at the start. An upward run pulls them shallower,
 * leaving nulls at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/merge/merge_test_job.h"
#include "veltrix/data/job.h"
#include "veltrix/merge/selected_run.h"

namespace veltrix {
namespace {

using testing::sampledSeries;
using testing::selectRun;
using testing::setDepthRecord;
using testing::steadyDepths;

constexpr std::size_t kPressureRecords = 100;  // a 10 ft bar at 0.1 ft a record

// A run of 20 ft at 0.25 ft/s, down from 100 ft or up from 125 ft, with the pressure bar of the
// tool string 10 ft below the depth reference.
Job runWithPressureBar(double startDepth, double feetPerSecond, bool useToolString) {
    Job job;
    setDepthRecord(job, steadyDepths(startDepth, feetPerSecond, 100));
    job.data.Pressure = sampledSeries(-10, 200, [](double s) { return 1000.0 + 2.0 * s; });
    // The collar locator bar is on the string as well, but only the pressure column is checked.
    job.toolString.addBar("Collar Locator", 0, 2.1);
    job.toolString.addBar("Pressure", 8.5, 10);
    job.useToolString = useToolString;
    selectRun(job, 0, 80);
    rvx::testing::ScriptedUserPort port;
    EXPECT_TRUE(computeSelectedRun(job, port));
    return job;
}

std::vector<double> pressuresOf(const Job& job) {
    std::vector<double> pressures;
    for (const MergeRecord& record : job.mergeRun.records) pressures.push_back(record.pressure);
    return pressures;
}

// The reading in record s of the unshifted run lands in record s + 100. The first 100 records have
// no reading to take.
TEST(ToolOffsets, OnADownwardRunEachReadingLandsTheBarDeeperAfterLeadingNulls) {
    const std::vector<double> plain = pressuresOf(runWithPressureBar(100, 0.25, false));
    const std::vector<double> shifted = pressuresOf(runWithPressureBar(100, 0.25, true));
    ASSERT_EQ(shifted.size(), plain.size());
    ASSERT_GT(plain.size(), kPressureRecords);
    for (std::size_t s = 0; s < kPressureRecords; ++s) EXPECT_EQ(shifted[s], kNullValue) << s;
    for (std::size_t s = kPressureRecords; s < shifted.size(); ++s) {
        EXPECT_EQ(shifted[s], plain[s - kPressureRecords]) << s;
    }
}

// On the way up the shift runs the other way: record s takes the unshifted record s + 100, none of
// those is null, and only the last 100 records are left empty.
TEST(ToolOffsets, OnAnUpwardRunReadingsMoveUpWithTrailingNullsAndNoneWiped) {
    const std::vector<double> plain = pressuresOf(runWithPressureBar(125, -0.25, false));
    const std::vector<double> shifted = pressuresOf(runWithPressureBar(125, -0.25, true));
    ASSERT_EQ(shifted.size(), plain.size());
    const std::size_t kept = shifted.size() - kPressureRecords;
    for (std::size_t s = 0; s < kept; ++s) {
        EXPECT_NE(shifted[s], kNullValue) << s;
        EXPECT_EQ(shifted[s], plain[s + kPressureRecords]) << s;
    }
    for (std::size_t s = kept; s < shifted.size(); ++s) EXPECT_EQ(shifted[s], kNullValue) << s;
}

}  // namespace
}  // namespace veltrix
