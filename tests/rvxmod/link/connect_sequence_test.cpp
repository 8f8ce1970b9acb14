/*
 * Tests connectToolString, which tries the chosen or present serial ports at the user rate and
 * then the fallback rate, connects, and runs tool-string discovery with its grid-refresh hook. The
 * outcome reports whether it connected, on which device and rate, and which ports could not be
 * opened. The tests read the command codes written to the line, the virtual clock, and the sounds,
 * status texts and errors sent to the user port.
 */
#include "rvxmod/link/connect_sequence.h"

#include <algorithm>

#include "rvxmod/link/serial_devices.h"

#include <gtest/gtest.h>

#include "rvxmod/link/commands.h"
#include "rvxmod/model/tool_types.h"
#include "simulated_line.h"
#include "tests/support/scripted_user_port.h"

namespace rvxmod::link {
namespace {

using rvx::testing::ScriptedUserPort;
using testing::Bytes;
using testing::SimulatedLine;
using Kind = ScriptedUserPort::Kind;

// Options that name one COM device, so only that device is tried.
ConnectOptions comPort(const std::string& device) {
    ConnectOptions options;
    options.choice = PortChoice::Com;
    options.comDevice = device;
    return options;
}

// Byte 3 of each frame written to the line is its command code.
std::vector<std::uint8_t> codesWritten(const testing::RecordingPort& port) {
    std::vector<std::uint8_t> codes;
    for (const Bytes& frame : port.writes) codes.push_back(frame[3]);
    return codes;
}

// The first command is Connect2Tool at the user rate. The memory's firmware date comes from
// scenario tool 0, three tools are counted, at least 5 s of virtual time pass, and the status is
// set and then cleared.
TEST(ConnectToolString, ConnectsAtTheUserRateAndDiscoversTheString) {
    const sim::Scenario scenario = sim::demoScenario();
    SimulatedLine line(scenario);
    ConnectedToolString toolString;
    ScriptedUserPort user;
    bool gridsRefreshed = false;
    ConnectHooks hooks;
    hooks.discovery.updateToolInfoGrids = [&] {
        gridsRefreshed = true;
        return rvx::ok();
    };

    const ConnectOutcome outcome =
        connectToolString(line.link, toolString, user, comPort("sim"), hooks);

    EXPECT_TRUE(outcome.connected);
    EXPECT_EQ(outcome.device, "sim");
    EXPECT_EQ(outcome.baud, kUserBaud);
    EXPECT_TRUE(gridsRefreshed);
    EXPECT_EQ(toolString.Memory.FirmwareDate, scenario.tools[0].firmwareDate);
    EXPECT_EQ(toolString.ToolCount(), 3);
    EXPECT_GE(line.clock.now(), Millis{5000});
    EXPECT_EQ(codesWritten(line.recorder).front(), kConnect2Tool);
    EXPECT_EQ(user.textsOf(Kind::Sound), (std::vector<std::string>{"0", "13"}));
    EXPECT_EQ(user.textsOf(Kind::Status), (std::vector<std::string>{"Connecting to tool...", ""}));
    EXPECT_TRUE(user.commandsBalanced());
}

// The hook fails on the first discovery, so the connection is retried at the fallback rate.
// BytesPerLiveSample must equal one sum of the non-memory tools' sample sizes, not two.
TEST(ConnectToolString, FailedFirstDiscoveryRetriedAtTheSlowRateCountsLiveBytesOnce) {
    const sim::Scenario scenario = sim::demoScenario();
    SimulatedLine line(scenario);
    ConnectedToolString toolString;
    ScriptedUserPort user;
    int refreshes = 0;
    ConnectHooks hooks;
    hooks.discovery.updateToolInfoGrids = [&]() -> rvx::Status {
        if (++refreshes > 1) return rvx::ok();
        return rvx::fail(rvx::ErrorKind::Timeout, "scan failed");
    };
    const ConnectOutcome outcome =
        connectToolString(line.link, toolString, user, comPort("sim"), hooks);
    ASSERT_TRUE(outcome.connected);
    EXPECT_EQ(outcome.baud, kFallbackBaud);
    int liveBytes = 0;
    for (const sim::SimTool& tool : scenario.tools) {
        if (tool.type != kMemory) liveBytes += tool.sampleSize;
    }
    EXPECT_EQ(toolString.BytesPerLiveSample, liveBytes);
}

// Only the chosen device is opened, once per rate, and the one error names it with its reason.
TEST(ConnectToolString, ChosenPortIsTriedAtBothRatesOnly) {
    SimulatedLine line(sim::demoScenario());
    ConnectedToolString toolString;
    ScriptedUserPort user;
    const std::size_t earlierAttempts = line.port.openAttempts().size();
    const ConnectOutcome outcome = connectToolString(line.link, toolString, user, comPort("COM5"));
    EXPECT_FALSE(outcome.connected);
    using Attempt = std::pair<std::string, int>;
    const auto& attempts = line.port.openAttempts();
    EXPECT_EQ(
        std::vector<Attempt>(attempts.begin() + static_cast<long>(earlierAttempts), attempts.end()),
        (std::vector<Attempt>{{"COM5", kUserBaud}, {"COM5", kFallbackBaud}}));
    // The port that could not be opened is named once, with the reason.
    EXPECT_EQ(
        user.textsOf(Kind::Error),
        std::vector<std::string>{"Tool not responding. Check connection.\nCOM5: no such device"});
    EXPECT_TRUE(user.commandsBalanced());
}

// Each present device and each of the six extras fails to open. The single error names four ports
// on their own lines and then counts the rest, which gives five line breaks in all.
TEST(ConnectToolString, ManyUnopenedPortsAreCountedBeyondTheFirstFour) {
    SimulatedLine line(sim::demoScenario());
    ConnectedToolString toolString;
    ScriptedUserPort user;
    ConnectOptions options;
    options.extraDevices = {"link1", "link2", "link3", "link4", "link5", "link6"};
    const ConnectOutcome outcome = connectToolString(line.link, toolString, user, options);
    ASSERT_FALSE(outcome.connected);
    const std::size_t devices = serialDevicesPresent().size() + options.extraDevices.size();
    EXPECT_EQ(outcome.unopened.size(), devices);
    const std::vector<std::string> errors = user.textsOf(Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(std::count(errors[0].begin(), errors[0].end(), '\n'), 5);
    EXPECT_NE(
        errors[0].find("\n" + std::to_string(devices - 4) + " more ports could not be opened."),
        std::string::npos)
        << errors[0];
}

// At the fallback rate the tool is asked for its ID and serial before Connect2Tool is sent.
TEST(ConnectToolString, AtTheSlowRateTheToolIdentifiesBeforeConnecting) {
    SimulatedLine line(sim::demoScenario());
    ConnectedToolString toolString;
    ScriptedUserPort user;
    ConnectOptions options = comPort("sim");
    options.bauds = {kFallbackBaud};
    ASSERT_TRUE(connectToolString(line.link, toolString, user, options).connected);
    const auto codes = codesWritten(line.recorder);
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], kGetToolIDSerialNumber);
    EXPECT_EQ(codes[1], kConnect2Tool);
}

// An empty Connect2Tool answer is not taken at the user rate but is at the fallback rate. The ID
// answer's 0x12 and 0x34 form serial 0x1234, and the firmware date stays 0.
TEST(ConnectToolString, EmptyConnectAnswerOnlyCountsAtTheSlowRate) {
    VirtualClock clock;
    testing::ScriptedAnswerPort port(clock);
    port.answers[kGetToolIDSerialNumber] = Bytes{3, 0x12, 0x34};
    port.answers[kConnect2Tool] = Bytes{};
    ToolLink link(port, clock);
    ConnectedToolString toolString;
    ScriptedUserPort user;
    const ConnectOutcome outcome = connectToolString(link, toolString, user, comPort("any"));
    EXPECT_TRUE(outcome.connected);
    EXPECT_EQ(outcome.baud, kFallbackBaud);
    EXPECT_EQ(toolString.Memory.SerialNumber, 0x1234);
    EXPECT_EQ(toolString.Memory.FirmwareDate, 0);
}

}  // namespace
}  // namespace rvxmod::link
