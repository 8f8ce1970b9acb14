/*
 * Tests pickRunPoint, which marks a run on a merged job in two picks, each confirmed by a yes/no
 * question. The first pick marks the start. The second marks the end and also computes the run
 * when the flag passed is true. Picking again once a run is defined first asks whether to erase
 * that run, and only a yes lets a new start be marked.
 */
#include "veltrix/merge/run_picking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/merge/merge_test_job.h"
#include "veltrix/merge/merge_all.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
using testing::dayAt;
using testing::setDepthRecord;
using testing::steadyDepths;

// pickRunPoint takes the modifier as one flag: true for Ctrl, which merges once the end is marked,
// and false for Shift, which only marks the point.
constexpr bool kCtrl = true;
constexpr bool kShift = false;

// A merged job whose depth record goes down from 1000 ft at 0.25 ft/s for 100 s.
Job mergedJob() {
    // Point i lies at dayAt(i) and at 1000 + 0.25·i ft, so point 10 is 00:00:10 at 1002.5 ft and
    // point 50 is 00:00:50 at 1012.5 ft.
    Job job;
    setDepthRecord(job, steadyDepths(1000.0, 0.25, 100));
    rvx::testing::ScriptedUserPort port;
    EXPECT_TRUE(mergeAll(job, port));
    return job;
}

// Rebuilds the exact mark prompt, spacing included, so the recorded texts can be compared whole.
std::string markQuestion(int number, const char* time, const char* depth) {
    return "Selecting Period #" + std::to_string(number) + "\nTime   : " + time +
           "\nDepth  :" + depth + "\nDo you want to mark this point ?";
}

TEST(RunPicking, MarksTheStartThenTheEndAndCtrlMergesTheRun) {
    Job job = mergedJob();
    rvx::testing::ScriptedUserPort port;
    port.answers = {true, true};
    EXPECT_EQ(pickRunPoint(job, 10, kShift, port), RunPick::Changed);
    EXPECT_EQ(job.selection.state, MergeSelection::kStartPicked);
    EXPECT_EQ(job.selection.SelRunXY1, 10);
    EXPECT_DOUBLE_EQ(job.selection.SelPoint1, dayAt(10));
    EXPECT_EQ(pickRunPoint(job, 50, kCtrl, port), RunPick::Merged);
    EXPECT_TRUE(job.selection.runDefined());
    EXPECT_EQ(job.selection.SelRunXY2, 50);
    EXPECT_DOUBLE_EQ(job.selection.SelPoint2, dayAt(50));
    // At 0.1 ft a record, 1002.5 + 0.1·98 = 1012.3 gives 99 records.
    EXPECT_EQ(job.mergeRun.records.size(), 99u);  // 1002.5 to 1012.3
    EXPECT_EQ(port.textsOf(Kind::YesNo),
              (std::vector<std::string>{markQuestion(1, "00:00:10", "1,002.50"),
                                        markQuestion(2, "00:00:50", "1,012.50")}));
    EXPECT_TRUE(port.commandsBalanced());
}

TEST(RunPicking, AnEndWithShiftOnlyIsKeptWithoutMerging) {
    Job job = mergedJob();
    rvx::testing::ScriptedUserPort port;
    port.answers = {true, true};
    pickRunPoint(job, 10, kShift, port);
    EXPECT_EQ(pickRunPoint(job, 50, kShift, port), RunPick::Changed);
    EXPECT_TRUE(job.selection.runDefined());
    EXPECT_TRUE(job.mergeRun.empty());
}

// The end lies before the start, so it is rejected before any question is asked. Only the start's
// question is recorded, and the start stays marked.
TEST(RunPicking, AnEndBeforeTheStartIsIgnoredWithoutAQuestion) {
    Job job = mergedJob();
    rvx::testing::ScriptedUserPort port;
    port.answers = {true};
    pickRunPoint(job, 10, kShift, port);
    EXPECT_EQ(pickRunPoint(job, 9, kCtrl, port), RunPick::Unchanged);
    EXPECT_EQ(port.textsOf(Kind::YesNo).size(), 1u);
    EXPECT_EQ(job.selection.state, MergeSelection::kStartPicked);
}

TEST(RunPicking, NoToTheMarkQuestionChangesNothing) {
    Job job = mergedJob();
    rvx::testing::ScriptedUserPort port;
    port.answers = {false};
    EXPECT_EQ(pickRunPoint(job, 10, kCtrl, port), RunPick::Unchanged);
    EXPECT_EQ(job.selection.state, MergeSelection::kNoPoint);
}

// The third answer, no, refuses to erase the run, so the pick changes nothing. The next two
// answers erase the run and then mark 60 as a new start.
TEST(RunPicking, ADefinedRunIsErasedOnlyOnYesBeforeANewStartIsMarked) {
    Job job = mergedJob();
    rvx::testing::ScriptedUserPort port;
    port.answers = {true, true, false};
    pickRunPoint(job, 10, kShift, port);
    pickRunPoint(job, 50, kCtrl, port);
    EXPECT_EQ(pickRunPoint(job, 60, kCtrl, port), RunPick::Unchanged);
    EXPECT_TRUE(job.selection.runDefined());
    EXPECT_FALSE(job.mergeRun.empty());

    port.answers = {true, true};
    EXPECT_EQ(pickRunPoint(job, 60, kShift, port), RunPick::Changed);
    EXPECT_EQ(job.selection.state, MergeSelection::kStartPicked);
    EXPECT_EQ(job.selection.SelRunXY1, 60);
    // Erasing clears the old end point and the computed run, not only the state.
    EXPECT_EQ(job.selection.SelPoint2, 0.0);
    EXPECT_TRUE(job.mergeRun.empty());
    const std::vector<std::string> asked = port.textsOf(Kind::YesNo);
    // In order, the questions are two mark prompts, the erase prompt answered no, the erase prompt
    // answered yes, and the mark prompt for point 60.
    ASSERT_EQ(asked.size(), 5u);
    const std::string erase =
        "A period has been defined already:\nStart Time :03/15/2023 00:00:10\n End Time "
        ":03/15/2023 00:00:50\n\nDo you want to Erase this Period ?";
    EXPECT_EQ(asked[2], erase);
    EXPECT_EQ(asked[3], erase);
    EXPECT_EQ(asked[4], markQuestion(1, "00:01:00", "1,015.00"));
}

}  // namespace
}  // namespace veltrix
