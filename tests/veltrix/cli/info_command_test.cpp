/*
 * Runs the info command of veltrix-cli once per table row and checks two things: its exit status,
 * and that each expected line appears in what it prints. A row names a file kind option and a
 * fixture. It lists either the description lines for a good file or the message for a failure. The
 * status pattern shown here is 0 for a file described in full, 1 for a file that cannot be read,
 * and 2 for a wrong command line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/veltrix/cli/cli_run.h"

namespace veltrix {
namespace {

// Fixture paths are built from this directory, and the expected error lines repeat it because the
// CLI echoes the full path it was given.
const std::string kFixtures = RVX_FIXTURES_DIR;

struct InfoCase {
    const char* name;
    std::string arguments;
    int status;
    // Each entry must appear as a whole line in the output; an empty list checks the exit status
    // alone.
    std::vector<std::string> lines;
};

class InfoCommand : public ::testing::TestWithParam<InfoCase> {};

TEST_P(InfoCommand, DescribesEachKindAndFailsWithTheReason) {
    const testing::CliRun run = testing::runVeltrixCli(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status) << run.out;
    for (const std::string& line : GetParam().lines) {
        // Appending "\n" makes the expected text end a printed line, so a line that goes on with
        // more text does not count as a match.
        EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << line << "\n---\n" << run.out;
    }
}

// The last argument names each instance after its row, so a failure reports "Rvx", "TwoFiles" and
// so on rather than an index.
INSTANTIATE_TEST_SUITE_P(
    Files, InfoCommand,
    ::testing::Values(
        InfoCase{"Rvx",
                 "info --rvx " + kFixtures + "/rvx/nulls.rvx",
                 0,
                 {"kind: RVX data file", "start: 2026/03/14 09:00:00.000",
                  "units: time (Hours), pressure psiA, temperature DegC, RTD temperature DegC, "
                  "spinner Revs/Sec",
                  "Pressure: 2 points, 2026/03/14 09:00:03.600 to 2026/03/14 09:00:10.800",
                  "Temperature: 2 points, 2026/03/14 09:00:07.200 to 2026/03/14 09:00:10.800",
                  "CCL: 2 points, 2026/03/14 09:00:03.600 to 2026/03/14 09:00:10.800",
                  "BHT: 2 points, 2026/03/14 09:00:03.600 to 2026/03/14 09:00:07.200",
                  "Spinner: 0 points"}},
        InfoCase{"Pressure",
                 "info --pressure " + kFixtures + "/gauge/gauge_blank_line4.rec",
                 0,
                 {"kind: pressure file (gauge layout)",
                  "Pressure: 3 points, 2024/01/15 10:00:00.000 to 2024/01/15 10:00:20.000",
                  "Temperature: 2 points, 2024/01/15 10:00:00.000 to 2024/01/15 10:00:20.000"}},
        InfoCase{"Ccl",
                 "info --ccl " + kFixtures + "/gauge/ccl_rtd.rec",
                 0,
                 {"kind: CCL/RTD file", "units: time (secs), CCL counts, temperature DegC",
                  "CCL: 3 points, 2024/01/15 10:00:00.000 to 2024/01/15 10:00:02.000"}},
        InfoCase{"Spinner",
                 "info --spinner " + kFixtures + "/gauge/spinner.rec",
                 0,
                 {"kind: spinner file",
                  "Spinner: 3 points, 2024/01/15 10:00:01.001 to 2024/01/15 10:00:02.999"}},
        InfoCase{
            "Depth",
            "info --depth " + kFixtures + "/depth/qz_secs.dep",
            0,
            {"points: 5", "Depth: 5 points, 2024/01/15 10:00:00.000 to 2024/01/15 10:00:24.500"}},
        InfoCase{"RvxStoppedByALine",
                 "info --rvx " + kFixtures + "/rvx/short_line.rvx",
                 1,
                 {"veltrix-cli: invalid value found in file " + kFixtures + "/rvx/short_line.rvx"}},
        InfoCase{"MissingFile", "info --ccl " + kFixtures + "/gauge/no_such.rec", 1, {}},
        InfoCase{"UnknownOption",
                 "info --gauge " + kFixtures + "/gauge/spinner.rec",
                 2,
                 {"veltrix-cli info: unknown option --gauge"}},
        InfoCase{"NoFile", "info --rvx", 2, {}},
        InfoCase{
            "TwoFiles",
            "info --rvx " + kFixtures + "/rvx/nulls.rvx --ccl " + kFixtures + "/gauge/ccl_rtd.rec",
            2,
            {"veltrix-cli info: give one of --depth, --rvx, --pressure, --ccl, --spinner"}}),
    [](const ::testing::TestParamInfo<InfoCase>& param) { return param.param.name; });

}  // namespace
}  // namespace veltrix
