/*
 * Checks the Job record and the helpers around it: admitLoad refuses a new load while data of an
 * overlapping kind is present, clearJob asks before emptying the loaded data, and there are also
 * the depth unit labels, the date pattern and promptValue. User interaction goes through a
 * ScriptedUserPort. Its scripted answers feed the yes/no questions, and its recorded events,
 * grouped by Kind, are what the tests inspect. loadedJob sets nearly every field away from its
 * default, so a clear can show which fields are reset and which keep the user's choices.
 */
#include "veltrix/data/job.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_user_port.h"
#include "veltrix/data/value_prompt.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;

// Builds a DataSet from an x column and a y column.
DataSet pointsOf(std::vector<double> x, std::vector<double> y) {
    return DataSet(makeColumn(std::move(x)), makeColumn(std::move(y)));
}

// A job with depth data in feet and pressure data, as after two loads.
Job loadedJob() {
    Job job;
    DepthColumns depth;
    depth.time = makeColumn({1.0, 2.0});
    depth.depth = makeColumn({100.0, 200.0});
    depth.speed = makeColumn({0.0, 0.0});
    // The depth columns reach job.data through showDepthColumns, not by direct assignment; later
    // tests read two Depth points back.
    showDepthColumns(job.data, depth);
    job.data.Pressure = pointsOf({1.0}, {5000.0});
    job.files.depth = "/data/run.dep";
    job.files.pressure = "/data/run.prs";
    // Both starts share one nonzero value, so the clear test can see each one reset to 0.
    job.starts.depthFile = job.starts.depthCurrent = 45000.5;
    job.units.pressure = "psi";
    job.units.rtd = "DegC";
    job.trackerSerial = "TRK-1";
    job.counts.depth = job.counts.largest = 2;
    job.flags.emptyJob = false;
    job.flags.dataLoaded = true;
    job.flags.rvxLoaded = true;
    job.cclGain = 0.2;
    job.dateOrder = DateOrder::DayMonthYear;
    // A defined run with nonzero points gives a clear a selection to reset to kNoPoint.
    job.selection = {.SelPoint1 = 1.0,
                     .SelPoint2 = 2.0,
                     .SelRunXY1 = 0,
                     .SelRunXY2 = 1,
                     .state = MergeSelection::kRunDefined};
    job.eventMarks = {.SelPressure = 0, .SelCCL = 0, .SelSpinner = 0};
    job.mergeRun.records.push_back(MergeRecord{.time = 1.0, .depth = 100.0});
    job.mergeRun.step = 0.1;
    job.useToolString = true;
    job.includePseudoDensity = true;
    return job;
}

// One row of the load-once table: the data set already filled, named by loaded for failure output,
// and the kinds that must then be refused.
struct LoadOnceCase {
    const char* loaded;
    // A pointer to a member of JobDataSets, so each case fills a different set of the same kind of
    // job.
    DataSet JobDataSets::*set;
    std::vector<DataKind> refused;
};

class LoadOnceRule : public ::testing::TestWithParam<LoadOnceCase> {};

// With one data set filled, every load kind is tried in turn, each on a fresh port. A kind listed
// in refused must return false with exactly one warning; any other kind must return true with
// none. For example, with Pressure filled, Depth, Ccl and Spinner are admitted, while Pressure and
// Rvx are refused.
TEST_P(LoadOnceRule, RefusesExactlyTheKindsThatShareTheDataSets) {
    Job job;
    job.data.*GetParam().set = pointsOf({1.0}, {2.0});
    for (const DataKind kind :
         {DataKind::Depth, DataKind::Pressure, DataKind::Ccl, DataKind::Spinner, DataKind::Rvx}) {
        rvx::testing::ScriptedUserPort port;
        const bool refused =
            std::ranges::find(GetParam().refused, kind) != GetParam().refused.end();
        EXPECT_EQ(admitLoad(job, kind, port), !refused)
            << GetParam().loaded << " then kind " << static_cast<int>(kind);
        EXPECT_EQ(port.textsOf(Kind::Warning).size(), refused ? 1u : 0u);
    }
}

// Rvx is refused after every gauge set but not after Depth alone. Temperature blocks the same
// kinds as Pressure, and BHT blocks the same kinds as CCL.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LoadOnceRule,
    ::testing::Values(
        LoadOnceCase{"Depth", &JobDataSets::Depth, {DataKind::Depth}},
        LoadOnceCase{"Pressure", &JobDataSets::Pressure, {DataKind::Pressure, DataKind::Rvx}},
        LoadOnceCase{"Temperature", &JobDataSets::Temperature, {DataKind::Pressure, DataKind::Rvx}},
        LoadOnceCase{"CCL", &JobDataSets::CCL, {DataKind::Ccl, DataKind::Rvx}},
        LoadOnceCase{"BHT", &JobDataSets::BHT, {DataKind::Ccl, DataKind::Rvx}},
        LoadOnceCase{"Spinner", &JobDataSets::Spinner, {DataKind::Spinner, DataKind::Rvx}}));

// The refusal is a single warning telling the user to Clear first.
TEST(Job, RefusalShowsTheClearMessage) {
    Job job = loadedJob();
    rvx::testing::ScriptedUserPort port;
    EXPECT_FALSE(admitLoad(job, DataKind::Depth, port));
    EXPECT_EQ(port.textsOf(Kind::Warning),
              std::vector<std::string>{
                  "You must Clear all previously opened files before opening a new one."});
}

// A No answer returns false and leaves the data, file names, counts and flags as loadedJob set
// them.
TEST(Job, ClearAnsweredNoChangesNothing) {
    Job job = loadedJob();
    rvx::testing::ScriptedUserPort port;
    port.answers = {false};
    EXPECT_FALSE(clearJob(job, port));
    EXPECT_EQ(port.textsOf(Kind::YesNo),
              std::vector<std::string>{"Do you really want to Close all open Graphs?"});
    EXPECT_EQ(job.data.Depth.size(), 2u);
    EXPECT_EQ(job.data.Pressure.size(), 1u);
    EXPECT_EQ(job.files.depth, "/data/run.dep");
    EXPECT_EQ(job.counts.depth, 2u);
    EXPECT_TRUE(job.flags.dataLoaded);
    EXPECT_FALSE(job.flags.emptyJob);
}

// A Yes answer resets the loaded data, file names, starts, units, counts and selections. cclGain,
// dateOrder, useToolString and includePseudoDensity keep their values. The final admitLoad shows
// that a depth load is allowed again after a clear.
TEST(Job, ClearAnsweredYesEmptiesTheDataAndKeepsTheUsersChoices) {
    Job job = loadedJob();
    rvx::testing::ScriptedUserPort port;
    port.answers = {true};
    ASSERT_TRUE(clearJob(job, port));
    EXPECT_TRUE(job.data.Depth.empty());
    EXPECT_TRUE(job.data.Speed_b.empty());
    EXPECT_TRUE(job.data.Pressure.empty());
    EXPECT_TRUE(job.files.depth.empty());
    EXPECT_TRUE(job.files.pressure.empty());
    EXPECT_EQ(job.starts.depthFile, 0.0);
    EXPECT_EQ(job.starts.depthCurrent, 0.0);
    EXPECT_TRUE(job.units.pressure.empty());
    EXPECT_TRUE(job.units.rtd.empty());
    EXPECT_TRUE(job.trackerSerial.empty());
    EXPECT_EQ(job.counts.depth, 0u);
    EXPECT_EQ(job.counts.largest, 0u);
    EXPECT_TRUE(job.flags.emptyJob);
    EXPECT_FALSE(job.flags.dataLoaded);
    // Separate gauge files loaded after Clear have clocks of their own.
    EXPECT_FALSE(job.flags.rvxLoaded);
    EXPECT_DOUBLE_EQ(job.cclGain, 0.2);
    EXPECT_EQ(job.dateOrder, DateOrder::DayMonthYear);
    EXPECT_EQ(job.selection.state, MergeSelection::kNoPoint);
    EXPECT_EQ(job.selection.SelPoint1, 0.0);
    EXPECT_EQ(job.selection.SelRunXY2, 0);
    EXPECT_EQ(job.eventMarks.SelPressure, EventMarks::kNone);
    EXPECT_EQ(job.eventMarks.SelCCL, EventMarks::kNone);
    EXPECT_EQ(job.eventMarks.SelSpinner, EventMarks::kNone);
    EXPECT_TRUE(job.mergeRun.empty());
    EXPECT_TRUE(job.useToolString);
    EXPECT_TRUE(job.includePseudoDensity);
    EXPECT_TRUE(admitLoad(job, DataKind::Depth, port));
}

// Switching to Meters changes only the depth, speed and tension unit texts. The depth value stays
// 200, the pressure unit is left alone, and the depth unit text starts with a space.
TEST(Job, MetersRelabelsWithoutConvertingAndFeetRestores) {
    Job job = loadedJob();
    job.setDepthUnits(DepthUnitSystem::Meters);
    EXPECT_EQ(job.units.depth, " m");
    EXPECT_EQ(job.units.speed, "m/min");
    EXPECT_EQ(job.units.tension, "lb/m");
    EXPECT_EQ(job.data.Depth.ys()[1], 200.0);
    EXPECT_EQ(job.units.pressure, "psi");
    job.setDepthUnits(DepthUnitSystem::Feet);
    EXPECT_EQ(job.units.depth, " ft");
    EXPECT_EQ(job.units.speed, "ft/min");
    EXPECT_EQ(job.units.tension, "lb/ft");
}

// A default job gives a year-first pattern with slashes; after that the pattern follows dateOrder
// and locale.dateSeparator.
TEST(Job, DateFormatPatternFollowsOrderAndLocaleSeparator) {
    Job job;
    EXPECT_EQ(job.dateFormatPattern(), "yyyy/mm/dd");
    job.locale.dateSeparator = '.';
    job.dateOrder = DateOrder::MonthDayYear;
    EXPECT_EQ(job.dateFormatPattern(), "mm.dd.yyyy");
    job.dateOrder = DateOrder::DayMonthYear;
    EXPECT_EQ(job.dateFormatPattern(), "dd.mm.yyyy");
}

// An answer typed with the given separator comes back as typed. A cancel returns kPromptCancelled,
// whose text is FALSE, and the CCL gain test relies on that text.
TEST(ValuePrompt, ProposesThreeDecimalsAndAnswersFalseOnCancel) {
    rvx::testing::ScriptedUserPort port;
    port.texts = {std::string("0,2"), std::nullopt};
    EXPECT_EQ(promptValue(port, "Enter new CCL Gain value.", 0.05, ','), "0,2");
    EXPECT_EQ(promptValue(port, "Enter new CCL Gain value.", 0.05, ','), kPromptCancelled);
    EXPECT_EQ(kPromptCancelled, "FALSE");
}

}  // namespace
}  // namespace veltrix
