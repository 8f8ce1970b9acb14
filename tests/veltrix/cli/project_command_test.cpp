/*
 * Checks the project command of veltrix-cli. A project saved the way the window saves it after
 * merging must give the same LAS file as the equivalent merge command. A legacy project must print
 * its gradient table. A damaged project must fail without writing a LAS file. mergedProject builds
 * that saved state in memory, and the fixture writes it into a temporary folder before each run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/cli/cli_run.h"
#include "veltrix/project/project_writer.h"
#include "veltrix/readers/depth_file_load.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;

// Down from 100 ft to 300 ft, at rest, and back up, a point every 2 s; the gauge of the same trip.
const std::string kDepthFile = RVX_FIXTURES_DIR "/merge/down_stop_up.rec";
// The pressure gauge file recorded on the same trip as the depth file.
const std::string kGaugeFile = RVX_FIXTURES_DIR "/project/gauge_run.rec";

// A project of both files merged over the depth points 10 to 90, as the window saves it after
// "Merge all": the chart of the selected run shows the series that have data.
ProjectState mergedProject() {
    Job job;
    rvx::testing::ScriptedUserPort port;
    // The depth file is loaded into a job only so that the depth values of points 10 and 90 can be
    // looked up for the selection.
    loadDepthFile(job, port, kDepthFile);
    ProjectState state;
    state.wellInfo = WellInfo::withDefaultLabels();
    state.files.depth = kDepthFile;
    state.files.pressure = kGaugeFile;
    state.merged = true;
    // The run indices 10 and 90 match "--run 10:90" in the merge command that the first test
    // compares against.
    state.selection = {.SelPoint1 = job.data.Depth.x(10),
                       .SelPoint2 = job.data.Depth.x(90),
                       .SelRunXY1 = 10,
                       .SelRunXY2 = 90,
                       .state = MergeSelection::kRunDefined};
    // Without CCL or spinner data these merge series are switched off, so the saved chart lists
    // only series that have data.
    styleOf(state.styles, StyledSeries::MergeSeries3).active = false;  // no CCL
    styleOf(state.styles, StyledSeries::MergeSeries6).active = false;  // no spinner
    return state;
}

class ProjectCommand : public ::testing::Test {
protected:
    // The project is always saved as job.rep, so a second save in the same test replaces the
    // first.
    std::string save(const ProjectState& state) const {
        const fs::path path = folder_.file("job.rep");
        EXPECT_TRUE(rvx::writeFileAtomically(path, projectFile(state, '.').toText()));
        return path.string();
    }
    std::string file(const std::string& name) const { return folder_.file(name).string(); }

private:
    const rvx::testing::TempFolder folder_;
};

TEST_F(ProjectCommand, WritesTheStoredRunAsTheMergeCommandWritesIt) {
    const testing::CliRun opened =
        testing::runVeltrixCli("project " + save(mergedProject()) + " --las " + file("p.las"));
    ASSERT_EQ(opened.status, 0) << opened.out;
    EXPECT_NE(opened.out.find("records: 1582\n"), std::string::npos) << opened.out;
    const testing::CliRun merged =
        testing::runVeltrixCli("merge --depth " + kDepthFile + " --pressure " + kGaugeFile +
                               " --run 10:90 --las " + file("m.las"));
    ASSERT_EQ(merged.status, 0) << merged.out;
    // The two LAS files must match byte for byte, header included.
    EXPECT_EQ(rvx::readTextFile(file("p.las")).value(), rvx::readTextFile(file("m.las")).value());
}

TEST_F(ProjectCommand, PrintsTheGradientTableOfALegacyProjectWithItsTvd) {
    const std::string legacy = file("old.spr");
    // The TVD table maps 10000 ft measured depth to 9000 ft TVD, so stops at 1000 and 2000 ft sit
    // at TVD 900 and 1800.
    ASSERT_TRUE(rvx::writeFileAtomically(legacy,
                                         "{Pressure Gradient}\r\n"
                                         "   1000.00   1500.00          85.20        12\r\n"
                                         "   2000.00   1950.00          92.40        57\r\n"
                                         "{TVD}\r\n"
                                         "         0         0\r\n"
                                         "     10000      9000\r\n"));
    const testing::CliRun run = testing::runVeltrixCli("project " + legacy + " --gradients");
    ASSERT_EQ(run.status, 0) << run.out;
    // The gradients use the TVD difference. Pressure gives (1950 - 1500) / (1800 - 900) = 0.5000,
    // and temperature gives (92.40 - 85.20) / 900 = 0.0080. The first stop has nothing before it,
    // so its gradient cells stay empty.
    EXPECT_NE(run.out.find("Stop\tDepth\tTVD\tPressure\tP. Grad.\tTemperature\tT. Grad.\n"
                           "1\t1000.00\t900\t1500.00\t\t85.20\t\n"
                           "2\t2000.00\t1800\t1950.00\t0.5000\t92.40\t0.0080\n"),
              std::string::npos)
        << run.out;
}

struct Refusal {
    std::string name;
    // Takes the saved project text and returns the damaged text; the captureless lambdas below
    // convert to this plain function pointer.
    std::string (*edit)(std::string text);
    std::string message;
};

// Adds the parameter interface to ProjectCommand so each case gets the fixture's temporary folder
// and file helper.
class ProjectRefusal : public ProjectCommand, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ProjectRefusal, ExitsWithTheReasonAndWritesNoLas) {
    const std::string text = GetParam().edit(projectFile(mergedProject(), '.').toText());
    const std::string project = file("job.rep");
    ASSERT_TRUE(rvx::writeFileAtomically(project, text));
    const testing::CliRun run =
        testing::runVeltrixCli("project " + project + " --las " + file("out.las"));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(GetParam().message), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(file("out.las")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectRefusal,
    ::testing::Values(Refusal{"CorruptSelection",
                              [](std::string text) {
                                  // Puts an "x" right after the 10 characters of "SelRunXY2=", so
                                  // the stored run end is no longer a number.
                                  return text.insert(text.find("SelRunXY2=") + 10, "x");
                              },
                              "Corrupt report file, info for Merge is incorrect"},
                      Refusal{"MissingDataFile",
                              [](std::string text) {
                                  const std::size_t at = text.find("gauge_run.rec");
                                  // Replaces "gauge", the first 5 characters of the name, with
                                  // "gone_", so the project points at gone__run.rec. The error
                                  // message must name that file.
                                  return text.replace(at, 5, "gone_");
                              },
                              "gone__run.rec"}),
    [](const auto& param) { return param.param.name; });

// A project file that does not exist fails with status 1, while no project file or two of them is
// a usage error with status 2.
TEST(ProjectCommandLine, AMissingFileFailsAndAWrongCommandLineIsAUsageError) {
    const testing::CliRun missing = testing::runVeltrixCli("project /no/such/job.rep");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("file not found"), std::string::npos) << missing.out;
    EXPECT_EQ(testing::runVeltrixCli("project").status, 2);
    EXPECT_EQ(testing::runVeltrixCli("project a.rep b.rep").status, 2);
}

}  // namespace
}  // namespace veltrix
