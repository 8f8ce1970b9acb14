/*
 * Checks how ToolLink reacts to faults on a SimulatedLine. An answer that fails its check is asked
 * for again at once, and three failed checks in a row end the command with a Data error. An answer
 * that never arrives is waited out once and ends the command with a Timeout error, without a
 * resend.
 */
#include "rvxmod/link/tool_link.h"

#include <gtest/gtest.h>

#include "rvxmod/link/commands.h"
#include "simulated_line.h"

namespace rvxmod::link {
namespace {

using testing::SimulatedLine;

constexpr int kCommands = 40;

// Virtual time the line takes for kCommands tool-length queries, each of which must succeed.
Millis timeForQueries(SimulatedLine& line) {
    // Measures virtual time, so the result depends only on the simulated line, not on the host's
    // speed.
    const Millis start = line.clock.now();
    for (int i = 0; i < kCommands; ++i) {
        EXPECT_TRUE(send_GetToolLength(line.link)) << "query " << i;
    }
    return line.clock.now() - start;
}

TEST(ToolLinkResend, AnswerFailingItsCheckIsAskedForAgainAtOnce) {
    SimulatedLine line(sim::demoScenario());
    const Millis clean = timeForQueries(line);
    line.simulator.setFaults({.corrupt = 0.1, .seed = 5});
    const Millis faulty = timeForQueries(line);
    // At least two corrupted answers show that resends really happened during the faulty run.
    EXPECT_GE(line.link.receiver().corruptAnswers(), 2);
    // Waiting out a single answer's time-out takes 1000 ms; resending costs one answer.
    EXPECT_LT(faulty, clean + Millis{1000}) << clean.count() << " ms clean";
}

TEST(ToolLinkResend, AnswersThatKeepFailingTheirCheckEndTheCommand) {
    SimulatedLine line(sim::demoScenario());
    line.simulator.setFaults({.corrupt = 1.0});
    const std::size_t before = line.recorder.writes.size();
    const Millis start = line.clock.now();
    const rvx::Status answered = send_GetToolLength(line.link);
    ASSERT_FALSE(answered);
    EXPECT_EQ(answered.error().kind, rvx::ErrorKind::Data);
    // Three writes, the first request and two resends, all within 1000 ms, so no answer time-out
    // was waited out.
    EXPECT_EQ(line.recorder.writes.size() - before, 3u);
    EXPECT_LT(line.clock.now() - start, Millis{1000});
}

TEST(ToolLinkResend, SilenceIsWaitedOutOnce) {
    SimulatedLine line(sim::demoScenario());
    line.simulator.setFaults({.drop = 1.0});
    const std::size_t before = line.recorder.writes.size();
    const rvx::Status answered = send_GetToolLength(line.link);
    ASSERT_FALSE(answered);
    EXPECT_EQ(answered.error().kind, rvx::ErrorKind::Timeout);
    // A dropped answer gets no resend: only the first request is written.
    EXPECT_EQ(line.recorder.writes.size() - before, 1u);
}

}  // namespace
}  // namespace rvxmod::link
