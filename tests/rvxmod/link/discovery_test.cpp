/*
 * Checks that ToolStringDiscovery, run over a simulated line or a scripted answer port, fills a
 * ConnectedToolString from the tools' answers and reports each failed step as an error text on a
 * ScriptedUserPort. Each test builds a link, runs discover() and then inspects the model fields,
 * the collected error texts, the frames written and the virtual clock. The IdentityEditing fixture
 * first discovers the demo scenario in SetUp. Its tests can then check that the send_ helpers
 * write serial numbers, lengths and calibration dates last tool first, and that the refresh calls
 * read them back into the right entries.
 */
#include "rvxmod/link/discovery.h"

#include <gtest/gtest.h>

#include "rvxmod/link/commands.h"
#include "rvxmod/model/tool_types.h"
#include "simulated_line.h"
#include "tests/support/scripted_user_port.h"

namespace rvxmod::link {
namespace {

using rvx::testing::ScriptedUserPort;
using testing::Bytes;
using testing::payloadOf;
using testing::SimulatedLine;
using Kind = ScriptedUserPort::Kind;

// The one error text expected whenever identification fails, whether the answer is malformed or
// never comes.
constexpr const char* kIdentificationError =
    "Error: Invalid tool response - Tool ID and Serial Number";

// The discovery writes into toolString and posts its messages to user, so tests read both back
// after discover() returns; result holds only whether connectToSeries reported ok.
struct Discovered {
    ConnectedToolString toolString;
    ScriptedUserPort user;
    bool result = false;
};

// A fresh ToolStringDiscovery is built for each call, so whatever out.toolString already holds is
// what discovery starts from; quickConnect is off unless a test asks for it.
void discover(ToolLink& link, Discovered& out, bool quickConnect = false) {
    ToolStringDiscovery discovery(link, out.toolString, out.user);
    out.result = discovery.connectToSeries(quickConnect).ok();
}

// In the demo scenario tools[0] is the memory module and the rest form the tool chain, so
// ToolChain[i] is compared with tools[i + 1] and ToolCount is one less than the scenario's tool
// count.
TEST(ConnectToSeries, FillsTheModelFromTheToolString) {
    const sim::Scenario scenario = sim::demoScenario();
    SimulatedLine line(scenario);
    Discovered found;
    discover(line.link, found);

    ASSERT_TRUE(found.result);
    EXPECT_TRUE(found.user.textsOf(Kind::Error).empty());
    const ConnectedToolString& ts = found.toolString;
    const sim::SimTool& module = scenario.tools[0];
    ASSERT_TRUE(ts.MemoryPresent);
    EXPECT_EQ(ts.Memory.Type, kMemory);
    EXPECT_EQ(ts.Memory.SerialNumber, module.serialNumber);
    EXPECT_EQ(ts.Memory.ToolLength, module.length);
    EXPECT_EQ(ts.Memory.Name, "Memory");
    EXPECT_EQ(ts.Memory.Code, "RL");
    ASSERT_EQ(ts.ToolCount(), static_cast<int>(scenario.tools.size()) - 1);
    int liveBytes = 0;
    for (int i = 0; i < ts.ToolCount(); ++i) {
        const ToolObj& tool = ts.ToolChain[static_cast<std::size_t>(i)];
        const sim::SimTool& expected = scenario.tools[static_cast<std::size_t>(i) + 1];
        EXPECT_EQ(tool.ToolType, expected.type);
        EXPECT_EQ(tool.SerialNumber, expected.serialNumber);
        EXPECT_EQ(tool.ToolLength, expected.length);
        // DataLength is one less than the tool's sample size, while BytesPerLiveSample below sums
        // the full sample sizes.
        EXPECT_EQ(tool.DataLength, expected.sampleSize - 1);
        EXPECT_EQ(tool.CalDate, expected.calDate);
        EXPECT_EQ(tool.FirmwareDate, expected.firmwareDate);
        EXPECT_EQ(tool.ToolName, toolTypeName(expected.type));
        EXPECT_EQ(tool.ToolCode, toolTypeCode(expected.type));
        EXPECT_EQ(tool.NeedsCal, toolTypeInfo(expected.type).needsCalConnected);
        // Discovery leaves every tool without a calibration block, marked by -1.
        EXPECT_EQ(tool.CalBlockIndex, -1);
        liveBytes += expected.sampleSize;
    }
    EXPECT_EQ(ts.BytesPerLiveSample, liveBytes);
    // Stays false because discover() was called with its default quickConnect.
    EXPECT_FALSE(ts.QuickConnect);
}

// The single simulated tool has type 3, serial 4321 and length 27, and it is taken as the memory
// module, so the chain stays empty; quick connect, requested here, is kept because a memory module
// is present.
TEST(ConnectToSeries, MemoryModuleAlone) {
    SimulatedLine line("tool 3 4321 27 0 2024/01/15 2024/03/01\n");
    Discovered found;
    discover(line.link, found, true);
    EXPECT_TRUE(found.result);
    EXPECT_EQ(found.toolString.ToolCount(), 0);
    EXPECT_TRUE(found.toolString.MemoryPresent);
    EXPECT_TRUE(found.toolString.QuickConnect);
    EXPECT_EQ(found.toolString.Memory.SerialNumber, 4321);
    EXPECT_EQ(found.toolString.Memory.ToolLength, 27);
    EXPECT_TRUE(found.user.textsOf(Kind::Error).empty());
}

// Type 42 has no entry in the tool tables, yet the tool is kept with the placeholder name, an
// empty code and no calibration need; with no memory module, QuickConnect stays false although it
// was requested, and Memory keeps serial -1.
TEST(ConnectToSeries, KeepsAToolOfUnknownTypeAndWorksWithoutMemoryModule) {
    SimulatedLine line(
        "tool 42 500 10 2 2020/01/01 2021/02/03\n"
        "tool 2 310 20 4 2020/01/01 2023/08/30\n");
    Discovered found;
    discover(line.link, found, true);
    EXPECT_TRUE(found.result);
    EXPECT_FALSE(found.toolString.MemoryPresent);
    EXPECT_FALSE(found.toolString.QuickConnect);
    EXPECT_EQ(found.toolString.Memory.SerialNumber, -1);
    ASSERT_EQ(found.toolString.ToolCount(), 2);
    const ToolObj& unknown = found.toolString.ToolChain[0];
    EXPECT_EQ(unknown.ToolType, 42u);
    EXPECT_EQ(unknown.ToolName, "Unrecognized");
    EXPECT_EQ(unknown.ToolCode, "");
    EXPECT_FALSE(unknown.NeedsCal);
    EXPECT_EQ(unknown.SerialNumber, 500);
}

// Each tool answers identification with three bytes (type, then serial high and low), so seven
// bytes cannot be split into tools; the two preset chain entries are cleared and exactly one error
// is reported.
TEST(ConnectToSeries, SevenByteIdentificationLeavesAnEmptyToolString) {
    VirtualClock clock;
    testing::ScriptedAnswerPort port(clock);
    port.answers[kGetToolIDSerialNumber] = Bytes{3, 0, 1, 6, 0, 2, 9};
    ToolLink link(port, clock);
    Discovered found;
    found.toolString.ToolChain.resize(2);
    discover(link, found);
    EXPECT_FALSE(found.result);
    EXPECT_EQ(found.toolString.ToolCount(), 0);
    EXPECT_EQ(found.user.textsOf(Kind::Error), std::vector<std::string>{kIdentificationError});
}

// The silent port never answers: three writes, each waiting out a 2000 ms time-out, with 500 ms
// between attempts, give 3 * 2000 + 2 * 500 = 7000 ms of virtual time.
TEST(ConnectToSeries, NoIdentificationAfterThreeAttemptsHalfASecondApart) {
    VirtualClock clock;
    testing::ScriptedAnswerPort silent(clock);
    testing::RecordingPort port(silent);
    ToolLink link(port, clock);
    Discovered found;
    discover(link, found);
    EXPECT_FALSE(found.result);
    EXPECT_EQ(port.writes.size(), 3u);
    EXPECT_EQ(clock.now(), Millis{3 * 2000 + 2 * 500});
    EXPECT_EQ(found.user.textsOf(Kind::Error), std::vector<std::string>{kIdentificationError});
}

// Six identification bytes give two entries: type 3 serial 1 becomes the memory module and type 6
// serial 2 the one tool. Length and data-length queries have no scripted answer and a one-byte
// calibration date is rejected, yet discovery still succeeds, with one error per failed step in
// step order, and the firmware date that did arrive is stored.
TEST(ConnectToSeries, LaterStepsReportTheirErrorsAndGoOn) {
    VirtualClock clock;
    testing::ScriptedAnswerPort port(clock);
    port.answers[kGetToolIDSerialNumber] = Bytes{3, 0, 1, 6, 0, 2};
    port.answers[kGetToolCalDate] = Bytes{0x8E};  // odd: invalid
    port.answers[kGetToolFWDate] = Bytes{0x8E, 0xAC};
    ToolLink link(port, clock);
    Discovered found;
    discover(link, found);
    EXPECT_TRUE(found.result);
    EXPECT_EQ(found.user.textsOf(Kind::Error),
              (std::vector<std::string>{"Error: Invalid tool response - Tool Length",
                                        "Error: Invalid tool response - Tool Data Length",
                                        "Error: Invalid tool response - Tool Calibration Date"}));
    ASSERT_EQ(found.toolString.ToolCount(), 1);
    EXPECT_EQ(found.toolString.ToolChain[0].FirmwareDate, 0x8EAC);
    EXPECT_EQ(found.toolString.Memory.SerialNumber, 1);
}

// The Save Serial Number form's rows: memory module first, then the tools.
std::vector<IdentityRow> rowsOf(const ConnectedToolString& ts) {
    // Memory module row first, then the tools in chain order; the send_ helpers below rely on this
    // order when they reverse it.
    std::vector<IdentityRow> rows{{ts.Memory.Name, ts.Memory.SerialNumber, ts.Memory.ToolLength}};
    for (const ToolObj& tool : ts.ToolChain) {
        rows.push_back({tool.ToolName, tool.SerialNumber, tool.ToolLength});
    }
    return rows;
}

// Runs a full discovery of the demo scenario before each test, so the rows and the refresh calls
// work on a filled tool string.
class IdentityEditing : public ::testing::Test {
protected:
    void SetUp() override {
        discover(line.link, found);
        ASSERT_TRUE(found.result);
    }
    // line is declared before found, so the link exists before SetUp hands it to discover().
    SimulatedLine line{sim::demoScenario()};
    Discovered found;
};

// Serial numbers 1000 (memory), 1001, 1002 and 1003 go out as 16-bit big-endian pairs, last tool
// first: 0x03EB = 1003 leads and 0x03E8 = 1000 ends the payload; reading them back must put each
// value in its own entry again.
TEST_F(IdentityEditing, SerialNumbersGoLastToolFirstWithTheMemoryModuleLast) {
    std::vector<IdentityRow> rows = rowsOf(found.toolString);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].serialNumber = 1000 + i;
    ASSERT_TRUE(send_SetSerialNumber(line.link, rows));
    const Bytes payload = payloadOf(line.recorder.writes.back());
    // Four rows of two bytes each.
    ASSERT_EQ(payload.size(), 8u);
    EXPECT_EQ(payload, (Bytes{0x03, 0xEB, 0x03, 0xEA, 0x03, 0xE9, 0x03, 0xE8}));

    ToolStringDiscovery discovery(line.link, found.toolString, found.user);
    ASSERT_TRUE(discovery.refreshTCSerials());
    EXPECT_EQ(found.toolString.Memory.SerialNumber, 1000);
    for (std::size_t i = 0; i < found.toolString.ToolChain.size(); ++i) {
        EXPECT_EQ(found.toolString.ToolChain[i].SerialNumber, 1001 + static_cast<int>(i));
    }
}

// 65536 does not fit in 16 bits, so the command is refused before anything is written and reports
// the reason only in its returned error.
TEST_F(IdentityEditing, SerialNumberAboveSixteenBitsIsRefusedBeforeSending) {
    std::vector<IdentityRow> rows = rowsOf(found.toolString);
    rows[2].serialNumber = 65536;
    const std::size_t written = line.recorder.writes.size();
    const rvx::Status sent = send_SetSerialNumber(line.link, rows);
    ASSERT_FALSE(sent);
    EXPECT_EQ(line.recorder.writes.size(), written);
    EXPECT_EQ(sent.error().kind, rvx::ErrorKind::Refused);
    EXPECT_EQ(sent.error().message, "Serial Number can not be greater than 65,535");
    EXPECT_TRUE(found.user.textsOf(Kind::Error).empty()) << "the caller reports";
}

// Lengths 50 (memory) and 51 to 53 (tools) are written one byte each, last tool first; the send
// also updates the memory module's length in the model. The model is then zeroed so that the
// refresh must take every value from the tools' answer.
TEST_F(IdentityEditing, LengthRefreshGivesTheFirstByteToTheMemoryModule) {
    std::vector<IdentityRow> rows = rowsOf(found.toolString);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].toolLength = 50 + static_cast<int>(i);
    ASSERT_TRUE(send_SetToolLength(line.link, rows, found.toolString));
    EXPECT_EQ(payloadOf(line.recorder.writes.back()), (Bytes{53, 52, 51, 50}));
    EXPECT_EQ(found.toolString.Memory.ToolLength, 50);

    found.toolString.Memory.ToolLength = 0;
    for (ToolObj& tool : found.toolString.ToolChain) tool.ToolLength = 0;
    ToolStringDiscovery discovery(line.link, found.toolString, found.user);
    ASSERT_TRUE(discovery.refreshTCToolLengths());
    EXPECT_EQ(found.toolString.Memory.ToolLength, 50);
    for (std::size_t i = 0; i < found.toolString.ToolChain.size(); ++i) {
        EXPECT_EQ(found.toolString.ToolChain[i].ToolLength, 51 + static_cast<int>(i));
    }
}

// 36526 = 0x8EAE, 40000 = 0x9C40 and 45000 = 0xAFC8 are sent big-endian, last tool first, and read
// back into ToolChain[0..2] in their original order.
TEST_F(IdentityEditing, CalDatesGoLastToolFirstAndReadBackInOrder) {
    const std::vector<std::int32_t> dates{36526, 40000, 45000};
    ASSERT_TRUE(send_setToolCalDate(line.link, dates));
    EXPECT_EQ(payloadOf(line.recorder.writes.back()), (Bytes{0xAF, 0xC8, 0x9C, 0x40, 0x8E, 0xAE}));
    ToolStringDiscovery discovery(line.link, found.toolString, found.user);
    ASSERT_TRUE(discovery.GetToolCalDates());
    for (std::size_t i = 0; i < dates.size(); ++i) {
        EXPECT_EQ(found.toolString.ToolChain[i].CalDate, dates[i]);
    }
}

// Thirty seeded runs with noise, corruption, drops, delays and split writes: each run either
// identifies all three tools or reports at least one error, stays under 60 s of virtual time, and
// at least 27 runs must complete.
TEST(ConnectToSeries, IdentifiesOrExplainsDespiteLinkFaults) {
    const sim::Scenario scenario = sim::demoScenario();
    int identified = 0;
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SimulatedLine line(scenario);
        line.simulator.setFaults({.noise = 0.03,
                                  .corrupt = 0.03,
                                  .drop = 0.03,
                                  .delay = 0.03,
                                  .split = 0.2,
                                  .seed = seed});
        Discovered found;
        discover(line.link, found);
        // A run counts as complete only with no error texts, because later steps can report errors
        // while connectToSeries still returns ok.
        const bool complete = found.result && found.user.textsOf(Kind::Error).empty();
        if (complete) {
            ++identified;
            ASSERT_EQ(found.toolString.ToolCount(), 3) << "seed " << seed;
            EXPECT_EQ(found.toolString.ToolChain[2].SerialNumber, scenario.tools[3].serialNumber);
        } else {
            EXPECT_FALSE(found.user.textsOf(Kind::Error).empty()) << "seed " << seed;
        }
        EXPECT_LT(line.clock.now(), Millis{60000}) << "seed " << seed;
    }
    EXPECT_GE(identified, 27);
}

}  // namespace
}  // namespace rvxmod::link
