/*
 * Checks openProject, which reads a saved project file into a ProjectState, reloads the data files
 * it names into a Job and merges the saved run again. It reports through a scripted user port.
 * mergedJob builds the reference job from the depth and gauge fixtures, merges all and selects a
 * run between two depth indices. projectOf copies the parts of that job a project keeps, and the
 * ProjectOpen fixture saves such a state in a temporary folder and opens it into its own Job.
 * Reopened runs are compared record by record with the saved ones.
 */
#include "veltrix/project/project_open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/support/scripted_user_port.h"
#include "veltrix/merge/merge_all.h"
#include "veltrix/merge/selected_run.h"
#include "veltrix/project/project_reader.h"
#include "veltrix/project/project_writer.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
namespace fs = std::filesystem;

// Down from 100 ft to 300 ft, at rest, and back up, a point every 2 s; the gauge of the same trip.
const fs::path kDepthFile = RVX_FIXTURES_DIR "/merge/down_stop_up.rec";
const fs::path kGaugeFile = RVX_FIXTURES_DIR "/project/gauge_run.rec";

// The job as the window holds it after loading both files, "Merge all" and picking the run.
Job mergedJob(int first, int last) {
    // This port is local, so messages from building the reference job never reach the fixture's
    // port.
    Job job;
    rvx::testing::ScriptedUserPort port;
    loadDepthFile(job, port, kDepthFile);
    loadGaugeFile(job, port, DataKind::Pressure, kGaugeFile);
    mergeAll(job, port);
    const DataSet& depth = job.data.Depth;
    // Both selection times are taken from depth points at the chosen indices, so the run bounds
    // fall on recorded points.
    job.selection = {.SelPoint1 = depth.x(static_cast<std::size_t>(first)),
                     .SelPoint2 = depth.x(static_cast<std::size_t>(last)),
                     .SelRunXY1 = first,
                     .SelRunXY2 = last,
                     .state = MergeSelection::kRunDefined};
    computeSelectedRun(job, port);
    return job;
}

ProjectState projectOf(const Job& job) {
    ProjectState state;
    state.wellInfo = WellInfo::withDefaultLabels();
    state.files = job.files;
    state.merged = job.flags.merged;
    state.selection = job.selection;
    state.depthInterval = job.depthInterval;
    return state;
}

// Records must match exactly in depth, time and pressure, and both runs must share one step. The
// index is printed on a mismatch.
void expectSameRun(const MergeRun& opened, const MergeRun& saved) {
    ASSERT_EQ(opened.records.size(), saved.records.size());
    EXPECT_EQ(opened.step, saved.step);
    for (std::size_t i = 0; i < saved.records.size(); ++i) {
        EXPECT_EQ(opened.records[i].depth, saved.records[i].depth) << i;
        EXPECT_EQ(opened.records[i].time, saved.records[i].time) << i;
        EXPECT_EQ(opened.records[i].pressure, saved.records[i].pressure) << i;
    }
}

class ProjectOpen : public ::testing::Test {
protected:
    // Parent folders are created so that nested names such as "moved/job.rep" can be saved. The
    // file is written with '.' as separator.
    fs::path save(const ProjectState& state, const std::string& name = "job.rep") const {
        const fs::path path = folder_.file(name);
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(rvx::writeFileAtomically(path, projectFile(state, '.').toText()));
        return path;
    }

    // opened is cleared first so each open starts from an empty state, while job and port carry
    // over between calls in one test.
    std::optional<OpenedProject> open(const fs::path& path) {
        opened = ProjectState{};
        return openProject(path, job, opened, port);
    }

    const rvx::testing::TempFolder folder_;
    Job job;
    ProjectState opened;
    rvx::testing::ScriptedUserPort port;
};

TEST_F(ProjectOpen, ReloadsTheDataAndMergesTheSavedRunAgain) {
    Job saved = mergedJob(10, 90);
    // The interval is changed and the run recomputed, so the saved run matches what reopening
    // builds from the stored interval.
    saved.depthInterval = 0.25;
    computeSelectedRun(saved, port);
    ASSERT_GT(saved.mergeRun.records.size(), 100u);

    const std::optional<OpenedProject> result = open(save(projectOf(saved)));
    ASSERT_TRUE(result);
    EXPECT_TRUE(port.textsOf(Kind::Warning).empty());
    EXPECT_TRUE(port.textsOf(Kind::Error).empty());
    // The loading flag must be cleared once opening ends.
    EXPECT_FALSE(job.flags.projectLoading);
    EXPECT_EQ(job.files.depth, kDepthFile.string());
    EXPECT_EQ(job.data.Pressure.size(), saved.data.Pressure.size());
    EXPECT_EQ(job.depthInterval, 0.25);
    expectSameRun(job.mergeRun, saved.mergeRun);
}

TEST_F(ProjectOpen, ARunTimeAHairOffItsDepthPointMergesTheSameRun) {
    const Job saved = mergedJob(10, 90);
    ProjectState state = projectOf(saved);
    // As a writer with 15 significant digits leaves it: a fraction of a millisecond late.
    state.selection.SelPoint2 += 0.4 / 86'400'000;
    // 0.4 / 86400000 of a day is 0.4 ms, so the end moves later and the start earlier, each by
    // under a millisecond.
    state.selection.SelPoint1 -= 0.4 / 86'400'000;
    ASSERT_TRUE(open(save(state)));
    // The opened selection time snaps back to the depth point's exact time.
    EXPECT_EQ(job.selection.SelPoint2, saved.selection.SelPoint2);
    expectSameRun(job.mergeRun, saved.mergeRun);
}

TEST_F(ProjectOpen, AMovedJobFolderOpensWithTheFilesFoundBesideTheProject) {
    const Job saved = mergedJob(10, 90);
    ProjectState state = projectOf(saved);
    // A path with backslashes does not exist here, so the file has to be found by its name beside
    // the project.
    state.files.depth = "C:\\Jobs\\Well 7\\down_stop_up.rec";  // written on another computer
    state.files.pressure = "/gone/gauge_run.rec";
    state.wellInfo.appendRow("Depth File", state.files.depth);
    const fs::path project = save(state, "moved/job.rep");
    fs::copy_file(kDepthFile, project.parent_path() / "down_stop_up.rec");
    fs::copy_file(kGaugeFile, project.parent_path() / "gauge_run.rec");

    const std::optional<OpenedProject> result = open(project);
    ASSERT_TRUE(result);
    EXPECT_TRUE(port.textsOf(Kind::Warning).empty());
    const fs::path depthBeside = project.parent_path() / "down_stop_up.rec";
    const fs::path gaugeBeside = project.parent_path() / "gauge_run.rec";
    EXPECT_EQ(job.files.depth, depthBeside.string());
    EXPECT_EQ(job.files.pressure, gaugeBeside.string());
    // Both files are reported as found beside the project.
    ASSERT_EQ(result->reload.foundBesideProject.size(), 2u);
    // The row that named the old path names the new one; the other file gets a row of its own.
    const int rows = opened.wellInfo.rowCount();
    EXPECT_EQ(opened.wellInfo.cell(rows - 2, WellInfo::ValueColumn), depthBeside.string());
    EXPECT_EQ(opened.wellInfo.cell(rows - 1, WellInfo::LabelColumn), "Pressure File");
    EXPECT_EQ(opened.wellInfo.cell(rows - 1, WellInfo::ValueColumn), gaugeBeside.string());
    expectSameRun(job.mergeRun, saved.mergeRun);
}

TEST_F(ProjectOpen, MissingDataFilesAreNamedAndEverythingElseIsRestored) {
    ProjectState state = projectOf(mergedJob(10, 90));
    state.files.pressure = "/gone/elsewhere.rec";
    state.jobLog.setCell(0, JobLog::CommentsColumn, "kept");
    // The job log and the gain must come back even though one data file is missing.
    state.cclGain = 0.2;

    ASSERT_TRUE(open(save(state)));
    ASSERT_EQ(port.textsOf(Kind::Warning).size(), 1u);
    // The single warning names the missing path.
    EXPECT_NE(port.textsOf(Kind::Warning)[0].find("/gone/elsewhere.rec"), std::string::npos);
    EXPECT_EQ(job.data.Pressure.size(), 0u);
    EXPECT_GT(job.data.Depth.size(), 0u);
    EXPECT_EQ(opened.jobLog.cell(0, JobLog::CommentsColumn), "kept");
    EXPECT_EQ(job.cclGain, 0.2);
    EXPECT_FALSE(job.mergeRun.records.empty());  // the depth run still merges
}

TEST_F(ProjectOpen, ALegacyFileInAFolderNamedLikeAProjectIsReadAsAProjectFile) {
    // The folder's ".report" ending makes the file be read as a project file. Its legacy header
    // then matches no key, and no depth file loads.
    const fs::path legacy = folder_.file("a.report/old.spr");
    fs::create_directories(legacy.parent_path());
    ASSERT_TRUE(
        rvx::writeFileAtomically(legacy, "{Depth File}\r\n" + kDepthFile.string() + "\r\n"));
    ASSERT_TRUE(open(legacy));
    EXPECT_TRUE(job.files.depth.empty());  // no key of a project file is in it
    EXPECT_EQ(job.data.Depth.size(), 0u);

    // The same text outside such a folder is read as a legacy project and does load the depth
    // file.
    const fs::path plain = folder_.file("old.spr");
    ASSERT_TRUE(rvx::writeFileAtomically(plain, "{Depth File}\r\n" + kDepthFile.string() + "\r\n"));
    // A fresh Job, so the depth data counted next comes only from this open.
    job = Job{};
    ASSERT_TRUE(open(plain));
    EXPECT_GT(job.data.Depth.size(), 0u);
}

TEST_F(ProjectOpen, ACorruptMergeSelectionSaysSoAndMergesNoRun) {
    ProjectState state = projectOf(mergedJob(10, 90));
    std::string text = projectFile(state, '.').toText();
    // "SelRunXY2=" has 10 characters, so the "x" lands at the start of the stored index and makes
    // it unreadable.
    const std::size_t at = text.find("SelRunXY2=");
    text.insert(at + 10, "x");
    const fs::path path = folder_.file("corrupt.rep");
    ASSERT_TRUE(rvx::writeFileAtomically(path, text));
    ASSERT_TRUE(open(path));
    EXPECT_EQ(port.textsOf(Kind::Error), std::vector<std::string>{kCorruptMergeMessage});
    EXPECT_FALSE(job.flags.merged);
    EXPECT_TRUE(job.mergeRun.records.empty());
}

TEST_F(ProjectOpen, AFileThatCannotBeReadOpensNothing) {
    // A path that does not exist gives no opened project and one error, and the loading flag is
    // still cleared.
    EXPECT_FALSE(open(folder_.file("none.rep")));
    EXPECT_EQ(port.textsOf(Kind::Error).size(), 1u);
    EXPECT_FALSE(job.flags.projectLoading);
}

TEST(ProjectName, ALongPathIsShortenedToItsFileName) {
    // The folder part is 72 characters. The 5-character name makes 77, which is kept whole, while
    // the 9-character name makes 81, which is cut to the file name.
    const std::string folder = "/" + std::string(70, 'f') + "/";
    EXPECT_EQ(projectNameOf(folder + "a.rep"), folder + "a.rep");  // 77 characters
    EXPECT_EQ(projectNameOf(folder + "abcde.rep"), "abcde.rep");   // 81 characters
}

}  // namespace
}  // namespace veltrix
