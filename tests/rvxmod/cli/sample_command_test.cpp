// rvxmod-cli sample against rvxsim on a pseudo-terminal, through the serial code path.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/number_parse.h"
#include "tests/rvxmod/download/temp_folder.h"
#include "tests/rvxmod/sampling/log_text.h"
#include "tests/rvxmod/sim/simulator_process.h"

namespace rvxmod::testing {
namespace {

namespace fs = std::filesystem;

// Directory of the demo calibration files, taken from a build definition and passed to the program
// with --cal.
const std::string kDemoCals = RVX_DEMO_CALS_DIR;
constexpr std::size_t kHeaderLines = 7;
constexpr double kKiloPascalPerPsi = 6.89476;

// Relative names such as "live.rvx" resolve against fs::current_path(), the same folder the paths
// handed to the program are built from.
class SampleCommandTest : public TempFolderTest {
protected:
    // rvxmod-cli sample with the arguments against a simulator started with its options; what
    // the program prints on stdout.
    static CliRun sampleFromSimulator(const std::vector<std::string>& simulatorOptions,
                                      const std::string& arguments) {
        // Path where the simulator exposes its terminal; the program is only run once appears()
        // has seen it, otherwise an empty CliRun comes back.
        const fs::path link = fs::current_path() / "line";
        // Default preferences, whatever the window of this machine keeps.
        const fs::path preferences = fs::current_path() / "prefs.ini";
        // Braces make this a temporary that creates or truncates the file and closes it at the end
        // of the statement; with parentheses it would declare a second variable named preferences.
        std::ofstream{preferences};
        // Kept in scope through runShell so the simulator is still up while the sample runs.
        const SimulatorProcess simulator(link, simulatorOptions);
        if (!simulator.started() || !appears(link)) return {};
        // timeout bounds a hung run at 120 s; stderr is discarded so run.output holds only stdout,
        // which the tests count line by line.
        return runShell(std::string("timeout 120 ") + RVXMOD_CLI_PATH + " --port " + link.string() +
                        " --preferences " + preferences.string() + " sample " + arguments +
                        " 2>/dev/null");
    }

    // The sample file's lines after its header.
    std::vector<std::string> loggedLines(const fs::path& file) {
        const std::vector<std::string> lines = linesOf(contents(file));
        // A file with seven lines or fewer yields no rows.
        if (lines.size() < kHeaderLines) return {};
        return {lines.begin() + kHeaderLines, lines.end()};
    }
};

// Five seconds of sampling yields readings at 3, 4 and 5 s, printed and logged as hours: 3/3600 =
// 0.0008333, 4/3600 = 0.0011111, 5/3600 = 0.0013889.
TEST_F(SampleCommandTest, RealValuesInTheChosenUnitLoggedFromTheThirdSecondInsideTheCalibration) {
    const CliRun run =
        sampleFromSimulator({}, "--seconds 5 --log " + (fs::current_path() / "live").string() +
                                    " --cal RP00201=" + kDemoCals +
                                    "/demo_RarodIdirura_RP00201.dat --cal RR00077=" + kDemoCals +
                                    "/demo_RTD_RR00077.tdat --pressure-unit kPaA");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> printed;
    std::istringstream output(run.output);
    for (std::string printedLine; std::getline(output, printedLine);)
        printed.push_back(printedLine);
    ASSERT_EQ(printed.size(), 4u) << run.output;  // the heading and three readings
    EXPECT_NE(printed[0].find("RarodIdirura-SN: RP00201 Pressure (kPaA)"), std::string::npos);

    const std::vector<std::string> logged = loggedLines("live.rvx");
    ASSERT_EQ(logged.size(), 3u);
    // Expected time column for each row, one per second from the third second.
    const std::vector<std::string> hours{"0.0008333", "0.0011111", "0.0013889"};
    for (std::size_t i = 0; i < logged.size(); ++i) {
        const std::vector<std::string> fields = fieldsOf(logged[i]);
        ASSERT_EQ(fields.size(), 6u) << logged[i];
        EXPECT_EQ(fields[0], hours[i]);
        // parseDouble yields an empty result on text that is not a number, which the ASSERT_TRUE
        // below catches before dereferencing.
        const auto kPa = rvx::parseDouble(fields[1]);
        const auto celsius = rvx::parseDouble(fields[2]);
        ASSERT_TRUE(kPa && celsius) << logged[i];
        // Pressure, converted to psi, must lie strictly between 14.7 and 10000; temperature
        // strictly between 25 and 165 °C.
        EXPECT_GT(*kPa / kKiloPascalPerPsi, 14.7);
        EXPECT_LT(*kPa / kKiloPascalPerPsi, 10000.0);
        EXPECT_GT(*celsius, 25.0);
        EXPECT_LT(*celsius, 165.0);
        // The printed line carries the gauge's values as logged.
        const std::vector<std::string> shown = fieldsOf(printed[i + 1]);
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown[0], hours[i]);
        EXPECT_EQ(shown[1], fields[1]);
        EXPECT_EQ(shown[2], fields[2]);
    }
}

// --raw logs counts instead of calibrated values; the scenario has a spinner but no gauge spinner,
// so the revolutions column is checked in the header.
TEST_F(SampleCommandTest, ASpinnerWithoutGaugeSpinnerLogsRevolutionsAndRawValuesAreWholeCounts) {
    const CliRun run = sampleFromSimulator(
        {"--scenario", RVX_FIXTURES_DIR "/sim/spinner_without_gauge_spinner.scn"},
        "--seconds 3 --raw --log " + (fs::current_path() / "raw.rvx").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> header = linesOf(contents("raw.rvx"));
    ASSERT_GT(header.size(), kHeaderLines);
    EXPECT_NE(header[5].find("SpinnerRS00055_Revolutions"), std::string::npos) << header[5];

    const std::vector<std::string> logged = loggedLines("raw.rvx");
    ASSERT_EQ(logged.size(), 1u);
    // Time, gauge pressure and temperature counts, collars, RTD (none), revolutions.
    const std::vector<std::string> fields = fieldsOf(logged[0]);
    ASSERT_EQ(fields.size(), 6u) << logged[0];
    // Counts, collars and revolutions must parse as whole 64-bit integers; column 4 is the RTD and
    // holds the null value instead.
    for (const std::size_t column : {1, 2, 3, 5})
        EXPECT_TRUE(rvx::parseInteger<std::int64_t>(fields[column])) << logged[0];
    EXPECT_EQ(fields[4], "-999.25");
    // At least one revolution must have been counted in the logged second.
    EXPECT_GT(*rvx::parseInteger<std::int64_t>(fields[5]), 0);
}

// Each row pairs arguments with the exit status expected: 2 for bad or incomplete arguments, 1 for
// a port that cannot be opened.
TEST(SampleCommand, BadInputIsAUsageErrorAndNoToolAFailure) {
    const struct {
        const char* args;
        int status;
    } cases[] = {
        {"sample", 2},
        {"sample --seconds 2", 2},
        {"sample --seconds x", 2},
        {"sample --seconds 3 --method best", 2},
        {"sample --seconds 3 --log", 2},
        {"--port /dev/no-such-tool sample --seconds 3", 1},
    };
    for (const auto& c : cases) {
        const std::string command =
            std::string("timeout 60 ") + RVXMOD_CLI_PATH + " " + c.args + " >/dev/null 2>&1";
        // std::system returns a wait status; a run ended by a signal maps to -1, which matches no
        // expected status.
        const int status = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status) << c.args;
    }
}

}  // namespace
}  // namespace rvxmod::testing
