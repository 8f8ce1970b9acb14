// rvxsim: a simulated tool string on a pseudo-terminal, for the programs to connect to.
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cli_program.h"
#include "common/number_parse.h"
#include "rvxmod/sim/bad_block_table.h"
#include "rvxmod/sim/pseudo_terminal.h"
#include "rvxmod/sim/pty_runner.h"
#include "rvxmod/sim/recorded_memory.h"
#include "rvxmod/sim/tool_string_simulator.h"

namespace {

// Written only by the signal handler and read by runOnPseudoTerminal's loop on each pass. A
// volatile sig_atomic_t is the type a handler may write.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

constexpr int kExitFailure = 1;

// Empty strings mean an option was not given. The scenario defaults to the built-in demo and a
// sector format to 3000 ms.
struct Options {
    std::string link;
    std::string scenario = "demo";
    std::string image;
    std::string faults;
    int formatSectorMs = 3000;
};

// Only --format-sector-ms is checked here. A value that does not parse as an integer, or a
// negative one, yields nothing, and serve reports it as a usage error.
std::optional<Options> optionsOf(const rvx::cli::Arguments& args) {
    Options options;
    options.link = args.value("--pty").value_or("");
    options.scenario = args.value("--scenario").value_or(options.scenario);
    options.image = args.value("--image").value_or("");
    options.faults = args.value("--faults").value_or("");
    if (const auto ms = args.value("--format-sector-ms")) {
        const auto value = rvx::parseInteger<int>(*ms);
        if (!value || *value < 0) return std::nullopt;
        options.formatSectorMs = *value;
    }
    return options;
}

int failWith(const std::string& message) {
    std::cerr << "rvxsim: " << message << "\n";
    return kExitFailure;
}

int serve(const rvx::cli::Invocation& invocation) {
    // Positional words are refused; the first one is named in the usage error.
    if (!invocation.args().words().empty()) {
        return invocation.usageError("unexpected word " + invocation.args().words().front());
    }
    const auto options = optionsOf(invocation.args());
    if (!options) return invocation.usageError("--format-sector-ms takes milliseconds");
    // --pty is required, so its absence is a usage error, unlike a bad scenario or image, which
    // fail with their own message.
    if (options->link.empty()) return invocation.usageError("--pty LINK is required");
    const auto scenario = rvxmod::sim::scenarioNamed(options->scenario);
    if (!scenario) return failWith(scenario.error().message);
    rvxmod::sim::ToolStringSimulator simulator(*scenario);
    simulator.setFormatSectorTime(std::chrono::milliseconds(options->formatSectorMs));
    // An --image path that does not exist yet starts the memory from the scenario's recorded jobs.
    // The path is still used for saving after the run.
    if (!options->image.empty() && std::filesystem::exists(options->image)) {
        if (auto loaded = simulator.flash().loadRaw(options->image); !loaded) {
            return failWith(loaded.error().message);
        }
        // The loaded image's bad-block table decides which blocks the simulated flash treats as
        // bad.
        rvxmod::sim::markBadBlocksFromTable(simulator.flash());
    } else {
        rvxmod::sim::recordScenarioJobs(*scenario, simulator.flash());
    }
    if (!options->faults.empty()) {
        const auto faults = rvxmod::sim::parseFaultSpec(options->faults);
        if (!faults) return failWith(faults.error().message);
        simulator.setFaults(*faults);
    }

    // Handlers are installed before serving, so SIGTERM or SIGINT sets stopRequested and ends the
    // loop normally, letting the image be saved.
    std::signal(SIGTERM, requestStop);
    std::signal(SIGINT, requestStop);
    const auto pty = rvxmod::sim::PseudoTerminal::create(options->link);
    if (!pty) return failWith(pty.error().message);
    // Tells the person which pseudo-terminal device the requested link points to.
    std::cerr << "rvxsim: " << options->link << " -> " << (*pty)->slaveName() << "\n";
    // Blocks until stopRequested is set or serving fails.
    const auto served = rvxmod::sim::runOnPseudoTerminal(**pty, simulator, stopRequested);
    if (!served) return failWith(served.error().message);
    // Saving happens only after serving returned without error; an error return leaves the image
    // file as it was.
    if (!options->image.empty()) {
        if (auto saved = simulator.flash().saveRaw(options->image); !saved) {
            return failWith(saved.error().message);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The notes give the image file's layout and the fault specification format shown by the
    // program's help.
    const rvx::cli::Program program{
        .name = "rvxsim",
        .summary = "A simulated tool string (memory module and sensors) on a pseudo-terminal.",
        .options =
            {
                {"--pty", "LINK", "symbolic link to create to the tool string's serial line"},
                {"--scenario", "NAME|FILE", "built-in scenario (demo, the default) or a file"},
                {"--image", "FILE", "flash image kept between runs (see below)"},
                {"--faults", "SPEC", "link faults (see below)"},
                {"--format-sector-ms", "MS", "time the tool takes to format a sector (3000)"},
            },
        .commands = {},
        .synopsis =
            "--pty LINK [--scenario NAME|FILE] [--image FILE] [--faults SPEC] "
            "[--format-sector-ms MS]",
        .run = serve,
        .notes =
            "FILE of --image: raw blocks from chip 0, sector 0, block 0, loaded when it exists "
            "and\n"
            "written back when the simulator stops; without it the memory starts with the\n"
            "scenario's recorded jobs.\n"
            "SPEC of --faults: noise=0.02,corrupt=0.02,drop=0.01,delay=0.01,split=0.1,seed=7\n"
            "Runs until stopped (SIGTERM or Ctrl+C).",
    };
    return rvx::cli::runProgram(program, argc, argv);
}
