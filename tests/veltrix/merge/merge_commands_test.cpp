/*
 * Tests the merge commands that talk to the user through a scripted port: mergeAll's check that
 * enough data is open, computeSelectedRun with and without tool-string offsets and its refusals,
 * the commands that clear the picked points, the run and the plot, and askDepthInterval's handling
 * of typed text. Most tests build a job with runJob, run one command against a fresh
 * ScriptedUserPort, then check the job's state together with the texts the port recorded for each
 * kind of message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/merge/merge_test_job.h"
#include "veltrix/merge/depth_interval.h"
#include "veltrix/merge/merge_all.h"
#include "veltrix/merge/merge_plot_commands.h"
#include "veltrix/merge/selected_run.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
using testing::sampledSeries;
using testing::selectRun;
using testing::setDepthRecord;
using testing::steadyDepths;

// Builds 101 depth points from 100 ft at 0.25 ft/s, one a second. Pressure is sampled from 10 s
// before to well after the depth record, so every depth point has a reading. A 10 ft Pressure bar
// sits on the tool string, and the run is selected from point 0 to point 80.
Job runJob() {
    Job job;
    setDepthRecord(job, steadyDepths(100.0, 0.25, 100));
    job.data.Pressure = sampledSeries(-10, 200, [](double s) { return 1000.0 + 2.0 * s; });
    job.toolString.addBar("Pressure", 0.0, 10.0);
    selectRun(job, 0, 80);
    return job;
}

// Depth and Pressure hold one point each, and the three BHT points do not count, so the merge is
// refused. A second Spinner point then makes it succeed on the same job and port.
TEST(MergeAll, NeedsTwoPointsInDepthPressureCclOrSpinner) {
    Job job;
    job.data.Depth = testing::timeSeries({0}, {100});
    job.data.Pressure = testing::timeSeries({0}, {1000});
    job.data.BHT = testing::timeSeries({0, 1, 2}, {50, 51, 52});
    rvx::testing::ScriptedUserPort port;
    EXPECT_FALSE(mergeAll(job, port));
    EXPECT_FALSE(job.flags.merged);
    EXPECT_EQ(port.textsOf(Kind::Error), std::vector<std::string>{"Not enough files open"});

    job.data.Spinner = testing::timeSeries({0, 1}, {1, 2});
    EXPECT_TRUE(mergeAll(job, port));
    EXPECT_TRUE(job.flags.merged);
}

TEST(SelectedRun, ShiftsSensorsByTheToolStringOnlyWhenItIsUsed) {
    Job job = runJob();
    rvx::testing::ScriptedUserPort port;
    ASSERT_TRUE(computeSelectedRun(job, port));
    EXPECT_NE(job.mergeRun.records[0].pressure, kNullValue);

    // With the tool string used, the pressure moves 100 records deeper (10 ft at 0.1 ft a record).
    // Records 0 to 99 are left null and record 100 holds the first reading.
    job.useToolString = true;
    ASSERT_TRUE(computeSelectedRun(job, port));
    EXPECT_EQ(job.mergeRun.records[99].pressure, kNullValue);
    EXPECT_NE(job.mergeRun.records[100].pressure, kNullValue);
    EXPECT_TRUE(port.commandsBalanced());
    EXPECT_TRUE(port.textsOf(Kind::Error).empty());
}

TEST(SelectedRun, NothingWithoutAStartAndARefusedRunLeavesNoRecords) {
    Job job = runJob();
    rvx::testing::ScriptedUserPort port;
    ASSERT_TRUE(computeSelectedRun(job, port));
    // Clearing the start point makes the command fail without touching the run computed just
    // before.
    job.selection.SelPoint1 = 0;
    EXPECT_FALSE(computeSelectedRun(job, port));
    EXPECT_FALSE(job.mergeRun.empty());  // untouched

    selectRun(job, 0, 80);
    // A zero interval with a full selection is refused as an error, and unlike a missing start it
    // empties the earlier run.
    job.depthInterval = 0;
    EXPECT_FALSE(computeSelectedRun(job, port));
    EXPECT_TRUE(job.mergeRun.empty());
    EXPECT_EQ(port.textsOf(Kind::Error),
              std::vector<std::string>{"The depth interval must be at least 0.001."});
}

TEST(SelectedRun, APickOfOnePointTwiceIsReportedAsNoRun) {
    Job job = runJob();
    // Start and end are the same point, so the run has no depth step. This is reported as a
    // warning, not an error.
    selectRun(job, 10, 10);
    rvx::testing::ScriptedUserPort port;
    EXPECT_FALSE(computeSelectedRun(job, port));
    EXPECT_EQ(port.textsOf(Kind::Warning),
              std::vector<std::string>{
                  "The selected run holds no depth step: pick two points further apart."});
}

TEST(MergePlotCommands, DeletingTheRunLeavesNothingToSave) {
    Job job = runJob();
    job.flags.merged = true;
    job.eventMarks = {.SelPressure = 3, .SelCCL = 4, .SelSpinner = 5};
    rvx::testing::ScriptedUserPort port;
    ASSERT_TRUE(computeSelectedRun(job, port));

    // The three commands are applied in order, each taking away less of the job than the next:
    // points and event marks first, keeping the records, then the run itself, then the merged
    // flag.
    clearSelectedPoints(job);
    EXPECT_EQ(job.selection.state, MergeSelection::kNoPoint);
    EXPECT_EQ(job.eventMarks.SelPressure, EventMarks::kNone);
    EXPECT_FALSE(job.mergeRun.empty());

    deleteSelectedRun(job);
    EXPECT_EQ(job.selection.SelPoint1, 0.0);
    EXPECT_TRUE(job.mergeRun.empty());

    clearMergePlot(job);
    EXPECT_FALSE(job.flags.merged);
}

// One typed answer (nullopt stands for a cancelled box), the interval expected afterwards, and how
// many errors should be reported.
struct IntervalEntry {
    std::optional<std::string> typed;
    double interval;
    std::size_t errors;
};

// A fresh job's interval is 0.1, so each refused or cancelled entry must leave 0.1. Cancelling
// reports nothing, while text, zero and negative values each give one error.
TEST(DepthInterval, TakesAPositiveNumberAndReportsAnythingElse) {
    for (const IntervalEntry& entry : {IntervalEntry{"0.25", 0.25, 0}, IntervalEntry{"abc", 0.1, 1},
                                       IntervalEntry{std::nullopt, 0.1, 0},
                                       IntervalEntry{"0", 0.1, 1}, IntervalEntry{"-0.1", 0.1, 1}}) {
        Job job;
        rvx::testing::ScriptedUserPort port;
        port.texts = {entry.typed};
        askDepthInterval(job, port);
        SCOPED_TRACE(entry.typed.value_or("cancelled"));
        EXPECT_DOUBLE_EQ(job.depthInterval, entry.interval);
        EXPECT_EQ(port.textsOf(Kind::TextEntry),
                  std::vector<std::string>{"Enter new Depth Interval value."});
        EXPECT_EQ(port.textsOf(Kind::Error).size(), entry.errors);
    }
}

}  // namespace
}  // namespace veltrix
