/*
 * Checks runProgram against a small two-command program, covering help and version output, usage
 * errors, and how global options, command options and plain words reach a handler. A fixture
 * builds the program around a handler that records what it was given into seen. Each case can then
 * assert the printed text, the exit status, and whether the handler ran and with what. A second
 * test covers a program with no commands, whose own options go straight to its run function.
 */
#include "common/cli_program.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rvx::cli {
namespace {

// A program with a command that records what its handler was given.
struct Fixture {
    // Filled by the handler in a fixed order: port, out, each cal, then each word.
    std::vector<std::string> seen;

    Program program() {
        // Captures this, so the fixture must outlive every run of the returned program.
        auto record = [this](const Invocation& invocation) {
            const Arguments& args = invocation.args();
            seen.push_back("port=" + invocation.global().value("--port").value_or("-"));
            seen.push_back("out=" + args.value("--out").value_or("-"));
            for (const std::string& cal : args.values("--cal")) seen.push_back("cal=" + cal);
            for (const std::string& word : args.words()) seen.push_back("word=" + word);
            // The handler records before it decides, so a usage error it raises still leaves port
            // and out in seen.
            if (args.has("--bad")) return invocation.usageError("--bad is not allowed here");
            return args.has("--fail") ? kExitFailure : kExitOk;
        };
        // --cal is the only repeatable option (the trailing true), --fail and --bad take no value,
        // and --format names its choices in its value name.
        return {.name = "tool",
                .summary = "Does tool things.",
                .options = {{"--port", "DEVICE", "the line"}},
                .commands = {{"fetch",
                              "--out DIR [--cal ID=FILE]...",
                              "fetch things",
                              {{"--out", "DIR", "where to"},
                               {"--format", "raw|real", "which kind"},
                               {"--cal", "ID=FILE", "a file", true},
                               {"--fail", {}, "fail"},
                               {"--bad", {}, "a usage error the handler finds"}},
                              record,
                              "Fetch notes."},
                             {"list", "", "list things", {}, record}}};
    }
};

struct Case {
    std::vector<std::string> words;
    int status;
    std::string out;                // expected in stdout ("" when stdout must stay empty)
    std::string err;                // expected in stderr ("" when stderr must stay empty)
    std::vector<std::string> seen;  // what the handler got; empty when it must not run
};

class RunProgram : public ::testing::TestWithParam<Case> {};

TEST_P(RunProgram, AnswersWithStatusOutputAndHandlerCall) {
    const Case& c = GetParam();
    Fixture fixture;
    std::ostringstream out;
    std::ostringstream err;
    // Each case gets a fresh fixture and fresh streams, so output and handler records never leak
    // from one case to the next.
    EXPECT_EQ(runProgram(fixture.program(), c.words, out, err), c.status);
    // Text is matched as a substring, so a case names only the part of the output that matters to
    // it.
    if (c.out.empty()) {
        EXPECT_EQ(out.str(), "");
    } else {
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
    }
    if (c.err.empty()) {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
    }
    EXPECT_EQ(fixture.seen, c.seen);
}

// The expected usage lines; the command's line is built from the command's own synopsis string.
const std::string kProgramUsage = "usage: tool [--port DEVICE] COMMAND [ARGS...]";
const std::string kFetchUsage = "usage: tool [--port DEVICE] fetch --out DIR [--cal ID=FILE]...";

// The --bad case shows that a usage error the handler finds still exits 2 with the synopsis, after
// the handler ran; list --fail shows that options belong to their command.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunProgram,
    ::testing::Values(
        // Help and version in every spelling, before anything is run.
        Case{{"--help"}, 0, kProgramUsage, "", {}},
        Case{{"help"}, 0, "  fetch                     fetch things\n", "", {}},
        Case{{"--port", "/dev/x", "--help"}, 0, kProgramUsage, "", {}},
        Case{{"help", "fetch"}, 0, "  --format raw|real         which kind\n", "", {}},
        Case{{"fetch", "--help"}, 0, "Fetch notes.", "", {}},
        Case{{"fetch", "--out", "a", "--help"}, 0, kFetchUsage, "", {}},
        Case{{"--version"}, 0, "tool ", "", {}},
        // Usage errors: exit 2, problem and synopsis on stderr, nothing run.
        Case{{}, 2, "", "tool: no command given\n" + kProgramUsage, {}},
        Case{{"help", "nothing"}, 2, "", "tool: unknown command nothing", {}},
        Case{{"fetch2"}, 2, "", "tool: unknown command fetch2", {}},
        Case{{"--baud", "9", "list"}, 2, "", "tool: unknown option --baud", {}},
        Case{{"--port"}, 2, "", "tool: --port needs a value (DEVICE)", {}},
        Case{{"fetch", "--format", "cooked"},
             2,
             "",
             "tool fetch: --format takes raw|real, not cooked\n" + kFetchUsage,
             {}},
        Case{{"fetch", "--out", "a", "--out", "b"}, 2, "", "tool fetch: --out is given twice", {}},
        Case{{"fetch", "--out"}, 2, "", "tool fetch: --out needs a value (DIR)", {}},
        Case{{"fetch", "--bad"},
             2,
             "",
             "tool fetch: --bad is not allowed here\n" + kFetchUsage,
             {"port=-", "out=-"}},
        // Runs: global options before the command, command options anywhere, "--" ends options.
        Case{{"--port", "/dev/x", "fetch", "w1", "--cal", "A=1", "--out", "d", "--cal", "B=2", "--",
              "--w2"},
             0,
             "",
             "",
             {"port=/dev/x", "out=d", "cal=A=1", "cal=B=2", "word=w1", "word=--w2"}},
        Case{{"list", "--fail"}, 2, "", "tool list: unknown option --fail", {}},
        Case{{"fetch", "--fail"}, 1, "", "", {"port=-", "out=-"}}));

TEST(RunProgram, ProgramWithoutCommandsTakesItsOptionsDirectly) {
    std::vector<std::string> seen;
    // Without commands, the explicit synopsis is used in the usage line in place of COMMAND
    // [ARGS...].
    const Program program{
        .name = "sim",
        .summary = "Simulates.",
        .options = {{"--pty", "LINK", "the link"}, {"--scenario", "NAME|FILE", "what to play"}},
        .commands = {},
        .synopsis = "--pty LINK [--scenario NAME|FILE]",
        .run = [&seen](const Invocation& invocation) {
            seen.push_back(invocation.args().value("--scenario").value_or("-"));
            return kExitOk;
        }};
    std::ostringstream out;
    std::ostringstream err;
    using Words = std::vector<std::string>;
    // A value name with capitals is a placeholder, not a list of choices.
    EXPECT_EQ(runProgram(program, Words{"--pty", "l", "--scenario", "x.txt"}, out, err), 0);
    // Only this run reaches the handler; the help runs and the usage error below leave seen at one
    // entry.
    EXPECT_EQ(seen, std::vector<std::string>{"x.txt"});
    EXPECT_EQ(runProgram(program, Words{"help"}, out, err), 0);
    // A valid global option before --help does not stop help from exiting 0.
    EXPECT_EQ(runProgram(program, Words{"--pty", "l", "--help"}, out, err), 0);
    // out accumulates over all runs, so this checks only that the usage line appears somewhere in
    // it.
    EXPECT_NE(out.str().find("usage: sim --pty LINK [--scenario NAME|FILE]\n"), std::string::npos);
    EXPECT_EQ(runProgram(program, Words{"--pty"}, out, err), 2);
    EXPECT_EQ(seen.size(), 1u);
    // err stays empty until the usage error, so it can be compared whole: the problem, the
    // synopsis, the help forms, and a pointer to --help.
    EXPECT_EQ(err.str(),
              "sim: --pty needs a value (LINK)\n"
              "usage: sim --pty LINK [--scenario NAME|FILE]\n"
              "       sim help | --help | --version\n"
              "Run \"sim --help\" for more.\n");
}

}  // namespace
}  // namespace rvx::cli
