// rvxmod-cli program, read-program and battery against the simulator on a pseudo-terminal.
#include <gtest/gtest.h>

#include <fstream>

#include "common/number_format.h"
#include "rvxmod/program/current_draw_files.h"
#include "tests/common/temp_folder.h"
#include "tests/rvxmod/sim/simulator_process.h"

namespace rvxmod::testing {
namespace {

// True when part occurs anywhere in text.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::filesystem::path prgFile(const rvx::testing::TempFolder& folder, const std::string& name,
                              const std::string& text) {
    // Writes the text unchanged in binary mode, so CRLF line ends reach the CLI as given.
    const auto path = folder.file(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The shipped tables at 100 C: memory module, CCL, RTD and RarodIdirura, one each.
double demoStringMilliampsAt100C() {
    // Adds the current draw of each of the four sensor kinds at 100 C, read from the shipped
    // tables.
    const auto tables = program::LoadCurrentDrawFiles(RVX_SHIPPED_CURRENT_DRAW_FILES);
    double milliamps = 0;
    for (const auto kind : {program::SensorKind::Memory, program::SensorKind::CCL,
                            program::SensorKind::RTD, program::SensorKind::RarodIdirura}) {
        milliamps += program::getPowerDraw(tables.table(kind), 100);
    }
    return milliamps;
}

TEST(ProgramCommands, AProgramStaysInTheToolAndReadsBack) {
    const rvx::testing::TempFolder folder;
    // One line per interval as rate,duration. The totals match duration × 3600 / shown rate: 2 ×
    // 3600 / 1.0 = 7200, and 0.5 × 3600 / 0.1 = 18000, so the 0.05 rate is shown and counted as
    // 0.1.
    const auto prg = prgFile(folder, "job.prg", "Program\r\n1,2\r\n0.05,0.5\r\n");
    const auto image = folder.file("flash.img");
    const auto link = uniqueLink("program");
    {
        SimulatorProcess simulator(link, {"--image", image.string()});
        ASSERT_TRUE(simulator.started());
        ASSERT_TRUE(appears(link));
        const CliRun run = runCli("--port " + link.string() + " program --prg " + prg.string());
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(contains(run.output, "Interval\tSample Rate\tInterval\tTotal\n")) << run.output;
        EXPECT_TRUE(contains(run.output, "\n1\t1.0\t2.0\t7200\n2\t0.1\t0.5\t18000\n"))
            << run.output;
        ASSERT_EQ(simulator.stop(), 0);
    }
    // The tool keeps its program across a restart of the simulated tool string.
    SimulatorProcess simulator(link, {"--image", image.string()});
    ASSERT_TRUE(appears(link));
    const CliRun read = runCli("--port " + link.string() + " read-program");
    ASSERT_EQ(read.status, 0) << read.output;
    EXPECT_TRUE(contains(read.output, "\n1\t1.0\t2.0\t7200\n2\t0.1\t0.5\t18000\n")) << read.output;

    const CliRun battery =
        runCli("--port " + link.string() + " battery --connected --temp 100 --hours 10");
    ASSERT_EQ(battery.status, 0) << battery.output;
    // Milliamps × 10 hours / 1000 gives amp-hours, formatted with two decimals to match the CLI's
    // line.
    const std::string charge = rvx::formatFixed(demoStringMilliampsAt100C() * 10 / 1000, 2);
    EXPECT_TRUE(contains(battery.output, "Total power used for this job (Amp Hours): " + charge))
        << battery.output;
}

// The expected exit status and a text that the output must contain, for one refused command line.
struct RefusalCase {
    const char* name;
    const char* prg;  // written to job.prg; the command line refers to it as PRG
    const char* arguments;
    int status;
    const char* message;
};

// Usage errors exit with 2 and every other refusal with 1. No case starts a simulator, and NoTool
// points at a port that does not exist.
const RefusalCase kRefusals[] = {
    {"NotAProgramFile", "program\r\n1,2\r\n", "program --prg PRG", 1,
     "File is not a valid program (prg) file."},
    {"InvalidRate", "Program\r\n1a,2\r\n", "program --prg PRG", 1,
     "Error: Invalid number format. All digits must be 0-9"},
    {"BlankDuration", "Program\r\n1\r\n", "program --prg PRG", 1,
     "Interval Duration must not be blank for interval number 1"},
    {"NoTool", "", "--port /nonexistent/line read-program", 1,
     "Tool not responding. Check connection."},
    {"TemperatureOutOfRange", "", "battery --ccl 1 --temp 176 --hours 1", 1,
     "Error: Job temperature is out of range"},
    {"ProgramFileForTheJobLength", "Program\r\n1,x\r\n", "battery --temp 25 --prg PRG", 1,
     "Error: Invalid number format. All digits must be 0-9"},
    {"ProgramWithoutFile", "", "program", 2, "usage"},
    {"BatteryCountsAndConnected", "", "battery --ccl 1 --connected --temp 1 --hours 1", 2, "usage"},
    {"BatteryTwoLengths", "", "battery --temp 1 --hours 1 --days 1", 2, "usage"},
};

class ProgramCommandRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ProgramCommandRefusal, ExitsWithItsStatusAndMessage) {
    const rvx::testing::TempFolder folder;
    // The file is written even when it is empty or unused, so every case has a path to put in
    // place of PRG.
    const auto prg = prgFile(folder, "job.prg", GetParam().prg);
    std::string arguments = GetParam().arguments;
    // Only the first PRG in the arguments is replaced with the file's path.
    if (const auto at = arguments.find("PRG"); at != std::string::npos)
        arguments.replace(at, 3, prg.string());
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.status, GetParam().status) << run.output;
    EXPECT_TRUE(contains(run.output, GetParam().message)) << run.output;
}

// Each instance is named after its case, so a failure reports which refusal broke.
INSTANTIATE_TEST_SUITE_P(Cases, ProgramCommandRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace rvxmod::testing
