/*
 * Runs the `reduce` command: reads a depth, pressure or CCL file into a fresh job, thins a copy of
 * its plot and writes the copy out as a file of the same kind. The first word picks a ReducerWord
 * entry. Its kind chooses the reader in loadFile and is passed to every later step: the plot copy,
 * the point count, the header and the writer. Usage errors are found before any file is read.
 */
#include <array>
#include <iostream>
#include <string_view>

#include "common/console_user_port.h"
#include "veltrix/cli/cli_commands.h"
#include "veltrix/readers/depth_file_load.h"
#include "veltrix/readers/gauge_file_load.h"
#include "veltrix/reducers/plot_thinning.h"
#include "veltrix/reducers/reduced_file.h"

namespace veltrix::cli {
namespace {

struct ReducerWord {
    std::string_view word;
    ReducerKind kind;
};

constexpr std::array<ReducerWord, 3> kReducerWords{{
    {"depth", ReducerKind::Depth},
    {"pressure", ReducerKind::Pressure},
    {"ccl", ReducerKind::Ccl},
}};

// A pointer rather than an optional enum: GCC's optimiser warns falsely (maybe-uninitialized)
// about std::optional<ReducerKind> in Release builds.
const ReducerWord* reducerOf(std::string_view word) {
    for (const ReducerWord& entry : kReducerWords) {
        // Returns the address of the table entry itself, which lives for the whole program, or
        // nullptr when no word matches.
        if (entry.word == word) return &entry;
    }
    return nullptr;
}

// Reads the file as the window's reader command does; answers whether the whole file was read.
bool loadFile(Job& job, ReducerKind kind, const std::string& path, rvx::UserPort& port) {
    // Starts as NotFound, so a kind the switch does not handle counts as not loaded.
    LoadOutcome outcome = LoadOutcome::NotFound;
    switch (kind) {
        case ReducerKind::Depth:
            outcome = loadDepthFile(job, port, path).outcome;
            break;
        case ReducerKind::Pressure:
            outcome = loadGaugeFile(job, port, DataKind::Pressure, path).outcome;
            break;
        case ReducerKind::Ccl:
            outcome = loadGaugeFile(job, port, DataKind::Ccl, path).outcome;
            break;
    }
    return outcome == LoadOutcome::Loaded;
}

// Reads the file, thins its plot once as "&Reduce" does and writes the reduced file.
int runReduce(const rvx::cli::Invocation& invocation) {
    const rvx::cli::Arguments& args = invocation.args();
    const std::vector<std::string>& words = args.words();
    // Exactly two words are needed, the kind and the file; any other count leaves reducer null and
    // gives the usage message.
    const ReducerWord* reducer = words.size() == 2 ? reducerOf(words[0]) : nullptr;
    const std::optional<std::string> every = args.value("--every");
    const std::optional<std::string> out = args.value("--out");
    if (reducer == nullptr || !every || !out) {
        return invocation.usageError("give depth, pressure or ccl, the FILE, --every N and --out");
    }
    const rvx::Result<int> step = parseReduceEvery(*every);
    if (!step) return invocation.usageError(step.error().message);

    Job job;
    rvx::ConsoleUserPort port("veltrix-cli");
    // An error shown on the console fails the command even when the reader reports the file as
    // loaded.
    if (!loadFile(job, reducer->kind, words[1], port) || port.errorShown()) {
        return failure("the file was not read to its end; nothing was reduced");
    }
    PlotCopy copy = copySourcePlot(job, reducer->kind);
    if (copy.series.empty()) return failure("the file holds no points to reduce: " + words[1]);
    // Counted from the job's source series, which thinPlot does not touch; only the copy is
    // thinned next.
    const std::size_t original = countedSourceSeries(job, reducer->kind).size();
    thinPlot(copy, *step);
    const rvx::Status written =
        writeReducedFile(reducer->kind, copy, reducedFileHeaderOf(job, reducer->kind, *out));
    if (!written) return failure(written.error().message);
    std::cout << "original points: " << original << "\n"
              << "final points: " << copy.pointCount() << "\n"
              << "written: " << *out << "\n";
    return kExitOk;
}

}  // namespace

rvx::cli::Command reduceCommand() {
    return {"reduce",
            "depth|pressure|ccl FILE --every N --out FILE",
            "thin a depth, pressure or CCL plot and save it as a file Veltrix reads",
            {{"--every", "N", "reduce every N: N - 1 of each N points go, point 0 stays"},
             {"--out", "FILE", "the reduced file; an existing one is replaced"}},
            runReduce,
            "The reduced file keeps every point of the thinned plot: a depth file (.dep), a\n"
            "pressure gauge file or a CCL/RTD file, each in the layout its reader loads."};
}

}  // namespace veltrix::cli
