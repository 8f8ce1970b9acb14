/*
 * Runs the veltrix command-line tool's shift subcommand on copies of fixture files, then checks
 * the printed report, the exit status and the file text afterwards. Each test first calls copy,
 * which puts the fixture into the fixture's own temporary folder, so the shared fixtures are never
 * edited; contents reads the copy back. A successful shift is confirmed twice: by the rewritten
 * first line and by running info on the same file. Status 1 marks a failure on the file and status
 * 2 a usage error, and in both cases the file text must stay as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/veltrix/cli/cli_run.h"

namespace veltrix {
namespace {

// Each test gets its own TempFolder, held for the fixture's lifetime, so copies made in one test
// never meet another test's copies.
class ShiftCommand : public ::testing::Test {
protected:
    // Copies a fixture from RVX_FIXTURES_DIR into the temp folder under its bare file name and
    // returns the copy's path. std::filesystem::copy_file fails when the target exists, so a test
    // can copy each file name only once.
    std::string copy(const std::string& fixture) const {
        const std::filesystem::path from = std::string(RVX_FIXTURES_DIR) + "/" + fixture;
        const std::filesystem::path to = folder_.file(from.filename().string());
        std::filesystem::copy_file(from, to);
        return to.string();
    }
    // Reads the whole file as text so that a test can compare it before and after a command.
    static std::string contents(const std::string& path) { return rvx::readTextFile(path).value(); }

private:
    const rvx::testing::TempFolder folder_;
};

TEST_F(ShiftCommand, WritesTheNewStartThatTheReaderThenReads) {
    // Moving the start on by one hour must be reported as a shift of +3600 s, the seconds between
    // the old start and the new one.
    const std::string file = copy("rvx/nulls.rvx");
    const testing::CliRun run =
        testing::runVeltrixCli("shift --rvx " + file + " --start '2026/03/14 10:00:00'");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "file: " + file +
                           "\nold start: 2026/03/14 09:00:00\nnew start: 2026/03/14 10:00:00\n"
                           "shift: +3600.000 s\n");
    // The start line is rewritten in place; its CRLF ending and the following line are kept.
    EXPECT_TRUE(contents(file).starts_with("Start of job :2026/03/14 10:00:00\r\nName of File"));
    const testing::CliRun info = testing::runVeltrixCli("info --rvx " + file);
    // info reads the file again, which shows that the new start parses. Data times move by the
    // same hour, so a sample 3.6 s after the start is listed at 10:00:03.600.
    EXPECT_NE(info.out.find("start: 2026/03/14 10:00:00.000\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Pressure: 2 points, 2026/03/14 10:00:03.600"), std::string::npos);
}

TEST_F(ShiftCommand, FailuresLeaveTheFileAsItWas) {
    const std::string tracker = copy("depth/tracker.rec");  // its start line is "Job Start: ..."
    // The text before the command, kept to show that the failed shift wrote nothing.
    const std::string original = contents(tracker);
    const testing::CliRun noStartLine =
        testing::runVeltrixCli("shift --depth " + tracker + " --start '2024/02/03 09:00:00'");
    // The depth record's start line carries a different label from the one shift looks for, so
    // shift ends with status 1 and the message names the file.
    EXPECT_EQ(noStartLine.status, 1);
    EXPECT_EQ(noStartLine.out,
              "veltrix-cli: No start line to change was found in " + tracker + "\n");
    EXPECT_EQ(contents(tracker), original);

    // A file with a short line also fails with status 1; only the status is checked here.
    const std::string broken = copy("rvx/short_line.rvx");
    EXPECT_EQ(
        testing::runVeltrixCli("shift --rvx " + broken + " --start '2026/03/14 10:00:00'").status,
        1);
    // A path that does not exist, the tracker name with .none added, fails the same way.
    EXPECT_EQ(
        testing::runVeltrixCli("shift --rvx " + tracker + ".none --start '2026/03/14 10:00:00'")
            .status,
        1);
}

TEST_F(ShiftCommand, UsageErrors) {
    const std::string file = copy("gauge/spinner.rec");
    // An unreadable start such as tomorrow, a missing --start, and a file option of the wrong kind
    // each end with status 2.
    EXPECT_EQ(testing::runVeltrixCli("shift --spinner " + file + " --start tomorrow").status, 2);
    EXPECT_EQ(testing::runVeltrixCli("shift --spinner " + file).status, 2);
    EXPECT_EQ(
        testing::runVeltrixCli("shift --gauge " + file + " --start '2024/01/15 10:00:00'").status,
        2);
    // The spinner file's start line, which has a space after the colon, is unchanged after all
    // three attempts.
    EXPECT_TRUE(contents(file).starts_with("Start of job : 2024/01/15 10:00:00"));
}

}  // namespace
}  // namespace veltrix
