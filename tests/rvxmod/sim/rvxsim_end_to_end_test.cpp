// Starts the real simulator on a pseudo-terminal and connects the real command-line program to it
// through the serial code path.
#include <gtest/gtest.h>

#include <string>

#include "rvxmod/model/tool_identity.h"
#include "rvxmod/model/tool_types.h"
#include "rvxmod/sim/scenario.h"
#include "tests/rvxmod/sim/simulator_process.h"

namespace rvxmod::sim {
namespace {

using testing::appears;
using testing::CliRun;
using testing::runCli;
using testing::SimulatorProcess;

// The parameter is the --faults text, and an empty text runs the line without faults.
class RvxsimOnPseudoTerminal : public ::testing::TestWithParam<const char*> {};

TEST_P(RvxsimOnPseudoTerminal, InfoListsTheSimulatedToolString) {
    // Hashing the parameter gives each instance its own link path, so the clean and faulty runs
    // never share a pseudo-terminal.
    const auto link =
        testing::uniqueLink("e2e_" + std::to_string(std::hash<std::string>{}(GetParam())));
    const std::string faults = GetParam();
    SimulatorProcess simulator(link, faults.empty() ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"--faults", faults});
    ASSERT_TRUE(simulator.started());
    // The CLI is started only once the simulator's link exists.
    ASSERT_TRUE(appears(link));

    const CliRun run = runCli("--port " + link.string() + " info");
    ASSERT_EQ(run.status, 0) << run.output;
    // The identity of every demo tool must appear in the info output, on the faulty line as well
    // as the clean one.
    for (const SimTool& tool : demoScenario().tools) {
        const std::string identity = toolIdentityText(toolTypeCode(tool.type), tool.serialNumber);
        EXPECT_NE(run.output.find(identity), std::string::npos) << identity << "\n" << run.output;
    }
    // After a clean stop the simulator exits with status 0 and removes its link.
    EXPECT_EQ(simulator.stop(), 0);
    EXPECT_FALSE(std::filesystem::exists(link));
}

// The second parameter mixes noise, corruption, drops, delays and split writes, with a fixed seed.
INSTANTIATE_TEST_SUITE_P(Lines, RvxsimOnPseudoTerminal,
                         ::testing::Values("",
                                           "noise=0.03,corrupt=0.03,drop=0.02,delay=0.02,"
                                           "split=0.2,seed=11"));

}  // namespace
}  // namespace rvxmod::sim
