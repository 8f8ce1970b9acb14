/*
 * Checks clock alignment on a loaded Job. startTimeBoxesOf turns the job's start times into text
 * boxes. applyStartTimes parses each edited box, moves the times of the sets that box's file feeds
 * by the difference from the current start, updates job.starts and rewrites the file's start line.
 * Each test loads fixtures, takes the boxes, edits some and applies them, then compares times,
 * starts, reported kinds, rewrites and port messages. recommendedDepthStart proposes a depth start
 * from tie points, which markDepthTiePoint and markCclTiePoint set only after a yes from the port.
 */
#include "veltrix/readers/clock_alignment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/support/scripted_user_port.h"
#include "veltrix/readers/depth_file_load.h"
#include "veltrix/readers/gauge_file_load.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;

// DateTime counts days, so an hour is 1/24 and a second is 1/86400; the tolerance is well under a
// millisecond.
constexpr double kHour = 1.0 / 24.0;
constexpr double kSecond = 1.0 / 86400.0;
constexpr double kTolerance = 1e-10;

// Copies the x values, so the snapshot outlives later shifts of the set.
std::vector<double> xs(const DataSet& set) {
    return {set.xs().begin(), set.xs().end()};
}

// Every point must move by the same delta, with the point count unchanged.
void expectShifted(const std::vector<double>& before, const DataSet& after, double delta) {
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(after.x(i) - before[i], delta, kTolerance);
}

// Loads copies of fixtures, so that rewrites leave the fixtures alone.
class ClockAlignment : public ::testing::Test {
protected:
    // Copies into the temp folder under the fixture's own file name. copy_file fails if that name
    // is already there, so a test can copy each fixture at most once.
    std::filesystem::path copy(const std::string& fixture) {
        const std::filesystem::path from = std::string(RVX_FIXTURES_DIR) + "/" + fixture;
        const std::filesystem::path to = folder_.file(from.filename().string());
        std::filesystem::copy_file(from, to);
        return to;
    }
    std::string contents(const std::filesystem::path& path) const {
        return rvx::readTextFile(path).value();
    }
    // Box text for start plus delta, in the job's locale.
    std::string later(rvx::DateTime start, double delta) const {
        return startBoxText(start + delta, job.locale);
    }

    Job job;
    rvx::testing::ScriptedUserPort port;

private:
    const rvx::testing::TempFolder folder_;
};

TEST_F(ClockAlignment, OneHourOnTheDepthStartMovesTheDepthTimesOnlyAndRewritesTheFile) {
    const auto depthFile = copy("clock/tracker_start_line.rec");
    ASSERT_EQ(loadDepthFile(job, port, depthFile).outcome, LoadOutcome::Loaded);
    ASSERT_EQ(loadGaugeFile(job, port, DataKind::Ccl, copy("gauge/ccl_rtd.rec")).outcome,
              LoadOutcome::Loaded);
    // Only the depth box changes below: Depth, Speed_b and Tension_b move with it, while Speed,
    // Tension and CCL keep their times.
    const std::vector<double> depthTimes = xs(job.data.Depth);
    const std::vector<double> speeds = xs(job.data.Speed);
    const std::vector<double> tensions = xs(job.data.Tension);
    const std::vector<double> cclTimes = xs(job.data.CCL);
    const rvx::DateTime start = job.starts.depthCurrent;

    StartTimeBoxes boxes = startTimeBoxesOf(job);
    boxes.depth.start = later(start, kHour);
    const StartTimesApplied applied = applyStartTimes(job, boxes, port);

    EXPECT_EQ(applied.shifted, std::vector<DataKind>{DataKind::Depth});
    expectShifted(depthTimes, job.data.Depth, kHour);
    expectShifted(depthTimes, job.data.Speed_b, kHour);
    expectShifted(depthTimes, job.data.Tension_b, kHour);
    EXPECT_EQ(xs(job.data.Speed), speeds);
    EXPECT_EQ(xs(job.data.Tension), tensions);
    EXPECT_EQ(xs(job.data.CCL), cclTimes);
    // depthCurrent follows the box, while depthFile keeps the start that was read from the file.
    EXPECT_NEAR(job.starts.depthCurrent, start + kHour, kTolerance);
    EXPECT_EQ(job.starts.depthFile, start);
    ASSERT_EQ(applied.rewrites.size(), 1u);
    EXPECT_TRUE(applied.rewrites[0].written);
    // The rewritten file opens with the new start, in the same "Start of job :" form.
    EXPECT_TRUE(contents(depthFile).starts_with("Start of job :2024/02/03 09:30:00\r\nTracker"));
    EXPECT_TRUE(port.textsOf(Kind::Error).empty());
}

TEST_F(ClockAlignment, WithAnRvxFileEditingOnlyTheCclStartMovesEveryGaugeSetAndRewritesOnce) {
    const auto rvxFile = copy("rvx/comie_real_time.rvx");
    ASSERT_EQ(loadGaugeFile(job, port, DataKind::Rvx, rvxFile).outcome, LoadOutcome::Loaded);
    const JobDataSets& sets = job.data;
    const std::vector<std::vector<double>> before{xs(sets.Pressure), xs(sets.Temperature),
                                                  xs(sets.CCL), xs(sets.BHT), xs(sets.Spinner)};
    const rvx::DateTime start = job.starts.ccl;

    StartTimeBoxes boxes = startTimeBoxesOf(job);
    // The pressure and spinner boxes both name the one RVX file.
    EXPECT_EQ(boxes.pressure.fileName, rvxFile.string());
    EXPECT_EQ(boxes.spinner.fileName, rvxFile.string());
    // Only the CCL box changes, to 90 seconds earlier, yet all five sets move because they come
    // from the same file.
    boxes.ccl.start = later(start, -90 * kSecond);
    const StartTimesApplied applied = applyStartTimes(job, boxes, port);

    // Temperature and BHT move too, but the report holds only these three kinds.
    EXPECT_EQ(applied.shifted,
              (std::vector<DataKind>{DataKind::Pressure, DataKind::Ccl, DataKind::Spinner}));
    const std::vector<const DataSet*> after{&sets.Pressure, &sets.Temperature, &sets.CCL, &sets.BHT,
                                            &sets.Spinner};
    for (std::size_t i = 0; i < after.size(); ++i)
        expectShifted(before[i], *after[i], -90 * kSecond);
    for (const rvx::DateTime moved :
         {job.starts.pressureCurrent, job.starts.ccl, job.starts.spinner}) {
        EXPECT_NEAR(moved, start - 90 * kSecond, kTolerance);
    }
    // The shared file gives a single rewrite, not one per kind.
    ASSERT_EQ(applied.rewrites.size(), 1u);
    EXPECT_EQ(applied.rewrites[0].fileName, rvxFile.string());
    // The label stays as the file wrote it; 08:58:30 is a 09:00:00 start less 90 seconds.
    EXPECT_TRUE(contents(rvxFile).starts_with("Comienzo del trabajo :2026/03/14 08:58:30\r\n"));

    // The rewritten file reads back with the new start.
    Job reloaded;
    // A fresh Job shows that the new start now comes from the file itself.
    ASSERT_EQ(loadGaugeFile(reloaded, port, DataKind::Rvx, rvxFile).outcome, LoadOutcome::Loaded);
    EXPECT_NEAR(reloaded.starts.ccl, job.starts.ccl, kTolerance);
}

TEST_F(ClockAlignment, UnchangedBoxesShiftAndRewriteNothing) {
    const auto rvxFile = copy("rvx/nulls.rvx");
    ASSERT_EQ(loadGaugeFile(job, port, DataKind::Rvx, rvxFile).outcome, LoadOutcome::Loaded);
    const std::string original = contents(rvxFile);
    const std::vector<double> times = xs(job.data.Pressure);
    // Boxes taken straight from the job equal the current starts, so nothing shifts and the file
    // is not touched.
    const StartTimesApplied applied = applyStartTimes(job, startTimeBoxesOf(job), port);
    EXPECT_TRUE(applied.shifted.empty());
    EXPECT_TRUE(applied.rewrites.empty());
    EXPECT_EQ(xs(job.data.Pressure), times);
    EXPECT_EQ(contents(rvxFile), original);
    EXPECT_TRUE(port.textsOf(Kind::Error).empty());
}

TEST_F(ClockAlignment, SeparateGaugeFilesKeepTheirOwnClocks) {
    const auto pressureFile = copy("gauge/gauge_blank_line4.rec");
    const auto cclFile = copy("gauge/ccl_rtd.rec");
    ASSERT_EQ(loadGaugeFile(job, port, DataKind::Pressure, pressureFile).outcome,
              LoadOutcome::Loaded);
    ASSERT_EQ(loadGaugeFile(job, port, DataKind::Ccl, cclFile).outcome, LoadOutcome::Loaded);
    const std::vector<double> cclTimes = xs(job.data.CCL);
    StartTimeBoxes boxes = startTimeBoxesOf(job);
    // Pressure and CCL come from separate files, so two hours on the pressure box leave the CCL
    // times alone, and the pressure start goes from 10:00:00 to 12:00:00.
    boxes.pressure.start = later(job.starts.pressureCurrent, 2 * kHour);
    const StartTimesApplied applied = applyStartTimes(job, boxes, port);
    EXPECT_EQ(applied.shifted, std::vector<DataKind>{DataKind::Pressure});
    EXPECT_EQ(xs(job.data.CCL), cclTimes);
    EXPECT_TRUE(contents(pressureFile).starts_with("Start of job :2024/01/15 12:00:00\r\n"));
}

TEST_F(ClockAlignment, AFailedRewriteIsReportedAndLeavesTheFileWhileTheTimesMove) {
    const auto rvxFile = copy("rvx/nulls.rvx");
    ASSERT_EQ(loadGaugeFile(job, port, DataKind::Rvx, rvxFile).outcome, LoadOutcome::Loaded);
    const std::string original = contents(rvxFile);
    // A directory at the file name plus ".tmp~" makes the rewrite fail, as the checks below show.
    std::filesystem::create_directory(rvxFile.string() + ".tmp~");
    StartTimeBoxes boxes = startTimeBoxesOf(job);
    boxes.pressure.start = later(job.starts.pressureCurrent, kHour);
    const StartTimesApplied applied = applyStartTimes(job, boxes, port);
    ASSERT_EQ(applied.rewrites.size(), 1u);
    EXPECT_FALSE(applied.rewrites[0].written);
    // The failed rewrite leaves the file as it was loaded, and one error names it.
    EXPECT_EQ(contents(rvxFile), original);
    ASSERT_EQ(port.textsOf(Kind::Error).size(), 1u);
    EXPECT_NE(port.textsOf(Kind::Error)[0].find(rvxFile.string()), std::string::npos);
    // The times still moved: all three kinds of the RVX file are reported as shifted.
    EXPECT_EQ(applied.shifted.size(), 3u);
}

TEST_F(ClockAlignment, ABoxThatIsNotADateIsReportedAndEarlierShiftsStay) {
    ASSERT_EQ(loadDepthFile(job, port, copy("clock/tracker_start_line.rec")).outcome,
              LoadOutcome::Loaded);
    ASSERT_EQ(loadGaugeFile(job, port, DataKind::Spinner, copy("gauge/spinner.rec")).outcome,
              LoadOutcome::Loaded);
    StartTimeBoxes boxes = startTimeBoxesOf(job);
    boxes.depth.start = later(job.starts.depthCurrent, kHour);
    // The depth box is applied before the bad spinner box is reached, so its shift stays and only
    // the parse error is reported.
    boxes.spinner.start = "tomorrow";
    const StartTimesApplied applied = applyStartTimes(job, boxes, port);
    EXPECT_EQ(applied.shifted, std::vector<DataKind>{DataKind::Depth});
    EXPECT_EQ(port.textsOf(Kind::Error),
              std::vector<std::string>{"'tomorrow' is not a valid date and time"});
}

TEST_F(ClockAlignment, RecommendedStartMakesTheTiePointsCoincide) {
    DepthColumns depth;
    const rvx::DateTime depthStart = rvx::encodeDateTime({2024, 1, 15, 10, 0, 0, 0});
    // Depth points lie at 0, 70 and 80 seconds after 10:00, and CCL points at 50 and 60 seconds.
    depth.time = makeColumn({depthStart, depthStart + 70 * kSecond, depthStart + 80 * kSecond});
    depth.depth = makeColumn({100, 110, 120});
    depth.speed = makeColumn({0, 0, 0});
    showDepthColumns(job.data, depth);
    job.starts.depthCurrent = depthStart;
    job.data.CCL = DataSet(makeColumn({depthStart + 50 * kSecond, depthStart + 60 * kSecond}),
                           makeColumn({0, 5}));
    // The tie points still hold their initial value, so no start is proposed.
    EXPECT_FALSE(recommendedDepthStart(job).has_value());  // no tie points yet

    // The depth tie point lies 10 seconds after the CCL tie point's time.
    job.depthTiePoint = 1;
    job.cclTiePoint = 1;
    const std::optional<rvx::DateTime> recommended = recommendedDepthStart(job);
    ASSERT_TRUE(recommended.has_value());
    EXPECT_NEAR(*recommended, depthStart - 10 * kSecond, kTolerance);

    // Taken once, the proposal is the current start: taking it again moves nothing.
    StartTimeBoxes boxes = startTimeBoxesOf(job);
    boxes.depth.start = startBoxText(*recommended, job.locale);
    applyStartTimes(job, boxes, port);
    // After the shift, depth point 1 sits at 60 s, on the CCL point.
    EXPECT_NEAR(job.data.Depth.x(1), job.data.CCL.x(1), kTolerance);
    EXPECT_NEAR(*recommendedDepthStart(job), job.starts.depthCurrent, kTolerance);

    // Marked on `BHT` of a temperature-only file: the BHT point's time.
    job.data.CCL = DataSet();
    job.data.BHT =
        DataSet(makeColumn({0, job.data.Depth.x(1) + 15 * kSecond}), makeColumn({80, 81}));
    EXPECT_NEAR(*recommendedDepthStart(job), job.starts.depthCurrent + 15 * kSecond, kTolerance);
}

TEST_F(ClockAlignment, TiePointsAreMarkedOnlyWhenConfirmed) {
    DepthColumns depth;
    const rvx::DateTime start = rvx::encodeDateTime({2024, 1, 15, 10, 0, 0, 0});
    depth.time = makeColumn({start, start + kSecond});
    depth.depth = makeColumn({1, 2});
    showDepthColumns(job.data, depth);
    job.data.CCL = DataSet(makeColumn({start, start + 2 * kSecond}), makeColumn({0, 5}));
    // Scripted answers: no to the first depth prompt, then yes twice.
    port.answers = {false, true, true};
    // A declined prompt returns false and leaves depthTiePoint at 0.
    EXPECT_FALSE(markDepthTiePoint(job, 1, port));
    EXPECT_EQ(job.depthTiePoint, 0u);
    EXPECT_TRUE(markDepthTiePoint(job, 1, port));
    EXPECT_EQ(job.depthTiePoint, 1u);
    EXPECT_TRUE(markCclTiePoint(job, 1, false, port));
    EXPECT_EQ(job.cclTiePoint, 1u);
    // The depth prompts show the date and time of point 1, while the CCL prompt, called with
    // false, shows only the time after a space.
    EXPECT_EQ(port.textsOf(Kind::YesNo),
              (std::vector<std::string>{
                  "Selecting Time:01/15/2024 10:00:01\nDo you want to mark this point ?",
                  "Selecting Time:01/15/2024 10:00:01\nDo you want to mark this point ?",
                  "Selecting Time: 10:00:02\nDo you want to mark this point ?"}));
}

}  // namespace
}  // namespace veltrix
