/*
 * Drives the merge command of veltrix-cli on a depth file of a down, stop and up trip, and checks
 * the LAS file it writes. The MergeCommand fixture always passes the depth file first and a LAS
 * path in its own temporary folder last. Each test adds only the run, interval, RVX and
 * derived-curve options. MergeRefusal feeds wrong or contradictory options. Each such case must
 * exit with status 1 for data it refuses or 2 for a malformed option, must print its reason, and
 * must leave no LAS file behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/veltrix/cli/cli_run.h"

namespace veltrix {
namespace {

// Down from 100 ft to 300 ft, at rest, and back up; a point every 2 s.
const std::string kDownStopUp = RVX_FIXTURES_DIR "/merge/down_stop_up.rec";
// The tool string's RVX data file of that trip: a sample every 3 s of every gauge.
const std::string kDownStopUpRvx = RVX_FIXTURES_DIR "/merge/down_stop_up.rvx";

class MergeCommand : public ::testing::Test {
protected:
    // The options go between the depth file and --las, so any of them may be combined with the
    // fixed input and output.
    testing::CliRun merge(const std::string& options) const {
        return testing::runVeltrixCli("merge --depth " + kDownStopUp + " " + options + " --las " +
                                      las());
    }
    // The LAS file lives in the fixture's own temporary folder, so each test starts without one.
    std::string las() const { return folder_.file("run.las").string(); }
    std::string written() const { return rvx::readTextFile(las()).value(); }

private:
    const rvx::testing::TempFolder folder_;
};

TEST_F(MergeCommand, WritesTheLasFileOfTheRunBetweenTheTwoPoints) {
    // Points 10 to 90 of the depth file give depths 120.000 to 278.100 at the default 0.1 ft step,
    // which is (278.1 - 120.0) / 0.1 + 1 = 1582 records.
    const testing::CliRun run = merge("--run 10:90");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("records: 1582\ndepths: 120.000 to 278.100 step 0.1\n"),
              std::string::npos)
        << run.out;
    const std::string text = written();
    // The expected LAS lines end in "\r\n", so the check also pins the line endings, the column
    // widths and the header order.
    for (const char* line :
         {" STRT.ft      120.000               : START DEPTH\r\n",
          " STOP.ft      278.100               : STOP DEPTH\r\n",
          " DATE.        02/03/2024            : LOGDATE {MM-DD-YYYY}\r\n",
          "~A    DEPTH        LSPD         LTEN\r\n", "    120.000      60.000     505.000\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(MergeCommand, AnRvxFileGivesEveryGaugeCurve) {
    // Adding the RVX file brings in the CCL, spinner, pressure and temperature curves.
    // --pseudo-density also adds the two derived curves, which appear as the last two columns.
    const testing::CliRun run = merge("--rvx " + kDownStopUpRvx + " --run 10:90 --pseudo-density");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string text = written();
    for (const char* line :
         {" CTP.psiA                           :  6  CTP\r\n",
          " DIFFT.DegC/ft                      :  9  DIFFERENTIAL-TEMP\r\n",
          "~A    DEPTH        LSPD         LTEN         CCL     SPINNER          CTP        TEMP"
          "   PSEUDO-DENSITY   DIFFERENTIAL-TEMP\r\n",
          // TEMP carries the RTD temperature; pseudo-density is the pressure step over 0.1 ft.
          "    120.100      60.000     505.025       0.000       2.504      67.542      23.402"
          "       0.442       0.020\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line;
    }
}

TEST_F(MergeCommand, TheIntervalSetsTheStep) {
    // An interval of 0.5 must show up as the STEP value in the header.
    ASSERT_EQ(merge("--run 10:90 --interval 0.5").status, 0);
    EXPECT_NE(written().find(" STEP.ft      0.5                   : STEP VALUE\r\n"),
              std::string::npos);
}

struct Refusal {
    std::string arguments;
    int status;
    std::string message;
};

class MergeRefusal : public ::testing::TestWithParam<Refusal> {};

// Each case gets a fresh folder, so the existence check at the end sees only what this run wrote.
TEST_P(MergeRefusal, ExitsWithTheReasonAndWritesNothing) {
    const rvx::testing::TempFolder folder;
    const std::string las = folder.file("out.las").string();
    const testing::CliRun run =
        testing::runVeltrixCli("merge " + GetParam().arguments + " --las " + las);
    EXPECT_EQ(run.status, GetParam().status) << run.out;
    EXPECT_NE(run.out.find(GetParam().message), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(las));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeRefusal,
    ::testing::Values(
        Refusal{"--depth " + kDownStopUp + " --run 90:10", 1,
                "the end point is earlier than the start point"},
        Refusal{"--depth " + kDownStopUp + " --run 10:211", 1,
                "the depth data has points 0 to 210"},
        Refusal{"--depth " + kDownStopUp + " --run 10:10", 1,
                "The selected run holds no depth step"},
        Refusal{"--depth " + kDownStopUp + " --run 10:90 --interval 0", 1,
                "The depth interval must be at least 0.001."},
        Refusal{"--depth /no/such/file.rec --run 1:2", 1, "File not found"},
        Refusal{"--depth " + kDownStopUp + " --rvx " + kDownStopUpRvx + " --pressure " +
                    RVX_FIXTURES_DIR "/gauge/recorder.rec --run 10:90",
                1, "its kind of data comes from another file already"},
        Refusal{"--depth " + kDownStopUp + " --rvx " + RVX_FIXTURES_DIR "/rvx/bad_time.rvx" +
                    " --run 10:90",
                1, "bad_time.rvx was not read to its end"},
        Refusal{"--depth " + kDownStopUp + " --run 10-90", 2, "--run takes I1:I2"},
        Refusal{"--depth " + kDownStopUp + " --run 10:90 --interval x", 2,
                "--interval takes a number"},
        Refusal{"--depth " + kDownStopUp + " --run 10:90 --sync 10:90:x:-1:-1", 2,
                "--sync wants five integers"},
        Refusal{"--depth " + kDownStopUp + " --run 10:90 --sync 10:90:-1:-1", 2,
                "--sync wants five integers"},
        Refusal{"--depth " + kDownStopUp + " --run 10:90 --tool-offset Pressure", 2,
                "--tool-offset wants LABEL=BOTTOM"},
        // A depth file alone brings no sensor into the tool string.
        Refusal{"--depth " + kDownStopUp + " --run 10:90 --tool-offset 'Collar Locator=2.1'", 1,
                "The tool string holds no \"Collar Locator\" tool."},
        Refusal{"--depth " + kDownStopUp + " --run 10:90 --sync 10:211:-1:-1:-1", 1,
                "The selected run lies outside the depth data."}));

// An output folder that does not exist makes the write fail with status 1, and the message names
// the LAS path.
TEST(MergeCommandOutput, AFolderThatCannotBeWrittenFails) {
    const testing::CliRun run = testing::runVeltrixCli(
        "merge --depth " + kDownStopUp + " --run 10:90 --las /no/such/folder/run.las");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("Unable to write file /no/such/folder/run.las"), std::string::npos)
        << run.out;
}

}  // namespace
}  // namespace veltrix
