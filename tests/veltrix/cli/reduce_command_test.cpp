/*
 * Checks the reduce command of veltrix-cli, which thins a data file by keeping fewer of its
 * points. Each parameterised case reduces a demo file and checks the exact point counts printed.
 * It then reads the written file back with the info command to confirm the final count. A separate
 * test checks which bad command lines are usage errors and which failures are read errors.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/common/temp_folder.h"
#include "tests/veltrix/cli/cli_run.h"

namespace veltrix {
namespace {

// Callers append the rest of a file name, such as "pressure.rec".
const std::string kDemo = std::string(RVX_FIXTURES_DIR) + "/report/demo_";

struct ReduceCase {
    const char* kind;
    const char* file;
    const char* infoOption;
    // The label that info prints before the point count of this kind, such as "Pressure: ".
    const char* counted;
};

class ReduceCommand : public ::testing::TestWithParam<ReduceCase> {};

TEST_P(ReduceCommand, WritesAReducedFileThatInfoReadsBack) {
    const ReduceCase& c = GetParam();
    const rvx::testing::TempFolder folder;
    const std::string out = folder.file("reduced.rec").string();
    const testing::CliRun run = testing::runVeltrixCli(std::string("reduce ") + c.kind + " " +
                                                       kDemo + c.file + " --every 3 --out " + out);
    ASSERT_EQ(run.status, 0) << run.out;
    // 1643 points: three of every five after the first stay.
    EXPECT_EQ(run.out, "original points: 1643\nfinal points: 986\nwritten: " + out + "\n");
    const testing::CliRun info =
        testing::runVeltrixCli(std::string("info ") + c.infoOption + " " + out);
    ASSERT_EQ(info.status, 0) << info.out;
    EXPECT_NE(info.out.find(std::string(c.counted) + "986"), std::string::npos) << info.out;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReduceCommand,
    ::testing::Values(ReduceCase{"pressure", "pressure.rec", "--pressure", "Pressure: "},
                      ReduceCase{"ccl", "ccl.rec", "--ccl", "CCL: "}));

TEST(ReduceCommandRefusals, ABadLineIsAUsageErrorAndAFileThatCannotBeReadAFailure) {
    const rvx::testing::TempFolder folder;
    const std::string out = folder.file("out.dep").string();
    const std::string depth = kDemo + "depth.rec";
    // --every 0, an unknown kind such as "speed", and a missing --every are all usage errors with
    // status 2.
    EXPECT_EQ(testing::runVeltrixCli("reduce depth " + depth + " --every 0 --out " + out).status,
              2);
    EXPECT_EQ(testing::runVeltrixCli("reduce speed " + depth + " --every 2 --out " + out).status,
              2);
    EXPECT_EQ(testing::runVeltrixCli("reduce depth " + depth + " --out " + out).status, 2);
    const testing::CliRun missing =
        testing::runVeltrixCli("reduce depth /no/such.dep --every 2 --out " + out);
    EXPECT_EQ(missing.status, 1) << missing.out;
    EXPECT_FALSE(std::filesystem::exists(out));
    // The same output path then works, which shows that the failed run above left nothing in the
    // way.
    const testing::CliRun done =
        testing::runVeltrixCli("reduce depth " + depth + " --every 2 --out " + out);
    EXPECT_EQ(done.status, 0) << done.out;
    EXPECT_NE(done.out.find("final points: 1095\n"), std::string::npos) << done.out;
}

}  // namespace
}  // namespace veltrix
