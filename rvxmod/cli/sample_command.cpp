// rvxmod-cli sample: live sampling of the connected tool string for a number of seconds.
#include <algorithm>
#include <array>
#include <deque>
#include <iostream>
#include <optional>
#include <string>
#include <variant>

#include "common/number_parse.h"
#include "rvxmod/cli/answering_user_port.h"
#include "rvxmod/cli/cal_file_flags.h"
#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/cli_preferences.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/download_settings_flags.h"
#include "rvxmod/cli/global_options.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/cli/run_folder.h"
#include "rvxmod/download/download_settings.h"
#include "rvxmod/download/rvx_text_format.h"
#include "rvxmod/memory/connect_hooks.h"
#include "rvxmod/sampling/display_labels.h"
#include "rvxmod/sampling/sampling_run.h"

namespace rvxmod::cli {
namespace {

// The first reading is shown once the two warm-up readings have come in.
constexpr int kFewestSeconds = kLiveSampleWarmUp + 1;

// The flags of the download's preferences that sampling follows too.
constexpr std::array<std::string_view, 6> kSettingsFlags{"--cal-location",  "--method",
                                                         "--pressure-unit", "--temperature-unit",
                                                         "--spinner-unit",  "--atmosphere"};

// The sample command's own options; the download flags it shares are applied separately by
// applyDownloadFlags.
struct SampleOptions {
    int seconds = 0;
    std::optional<std::string> log;
    bool raw = false;
    NamedCalFiles calFiles;
};

// The options given, or the reason they are not usable.
std::variant<SampleOptions, std::string> optionsOf(const rvx::cli::Arguments& args) {
    SampleOptions options;
    if (!args.words().empty()) return "unexpected word " + args.words().front();
    // A missing or unparsable --seconds becomes 0 and so fails the minimum below. With a warm-up
    // of two readings, that minimum is 3.
    options.seconds = rvx::parseInteger<int>(args.value("--seconds").value_or("")).value_or(0);
    if (options.seconds < kFewestSeconds)
        return "--seconds takes a whole number of at least " + std::to_string(kFewestSeconds);
    options.log = args.value("--log");
    options.raw = args.has("--raw");
    auto calFiles = namedCalFilesOf(args);
    // A bad --cal value comes back as the problem text, which runSample reports as a usage error.
    if (!calFiles) return calFiles.error().message;
    options.calFiles = std::move(calFiles).value();
    return options;
}

// Prints a heading of every row shown, then one line per reading: hours since the start and
// the values, tab-separated.
class PrintingObserver final : public SamplingObserver {
public:
    // Keeps a reference to the tool chain, which must outlive the observer; the toolString in
    // runSample does.
    explicit PrintingObserver(const TToolChain& tools) : tools_(tools) {}

    // The heading has one column per display row of each tool, in tool-chain order. show prints
    // values in the order the reading holds them, so the columns line up only when each reading
    // lists its tools and rows in that same order.
    void started(const ReadingFormat& format) override {
        std::cout << "Hours";
        for (const ToolObj& tool : tools_)
            for (const std::string& label : displayRowLabels(tool.ToolType, format))
                std::cout << "\t" << displayCaption(tool) << " " << label;
        std::cout << "\n";
    }
    void show(const ShownReading& reading) override {
        std::string line;
        appendFixed(line, hoursSinceStart(reading), 7);
        for (const ToolReading& tool : reading.values)
            for (const std::string& row : tool.rows) line += "\t" + row;
        // std::endl flushes each line, so a reading appears at once even when output is piped.
        std::cout << line << std::endl;
    }

private:
    const TToolChain& tools_;
};

int runSample(const rvx::cli::Invocation& invocation) {
    // optionsOf gives either the options or the text of the first problem, checked in order: stray
    // words, then seconds, then cal files.
    const auto parsed = optionsOf(invocation.args());
    if (const auto* problem = std::get_if<std::string>(&parsed))
        return invocation.usageError(*problem);
    const SampleOptions& options = std::get<SampleOptions>(parsed);
    const GlobalOptions global = globalOptionsOf(invocation.global());
    // Unusable preferences count as a failure, not a usage error.
    const auto preferences = preferencesFor(global);
    if (!preferences) {
        std::cerr << "rvxmod-cli sample: " << preferences.error().message << "\n";
        return kExitFailure;
    }
    const auto flagged = applyDownloadFlags(invocation.args(), *preferences);
    if (!flagged) return invocation.usageError(flagged.error().message);

    ConsoleUserPort console;
    std::deque<std::string> paths;
    if (options.log) paths.push_back(*options.log);
    // The --log path is queued as the answer the port gives. The false declines putting back
    // blocks left by an interrupted erase, as info does without --restore.
    AnsweringUserPort user(console, false, std::move(paths));
    link::SteadyClock clock;
    link::SerialDevicePort port(clock);
    link::ToolLink toolLink(port, clock);
    ConnectedToolString toolString;
    memory::MemoryBuffers buffers = memory::buffersWithCopiesOnDisk();
    link::ConnectOptions connect = connectOptionsFor(global);
    connect.quickConnectChecked = true;  // the job list is not needed to sample
    if (!link::connectToolString(toolLink, toolString, user, connect,
                                 memory::memoryConnectHooks(toolLink, toolString, buffers, user))
             .connected)
        return kExitFailure;

    // The folder is made only after a successful connect. It is declared before calFiles, so it is
    // removed after them and takes with it any cal files written during the run.
    const RunFolder runFolder;
    // Units and calibrations as the window's preferences give them to a download.
    const DownloadSettings download =
        downloadSettingsOf(flagged->preferences, flagged->filter, runFolder.path());
    // Real values unless --raw is given; logging only when --log is given.
    SamplingSettings settings{!options.raw, options.log.has_value(), download.output,
                              download.calibration, runFolder.path()};
    CommandLineCalFiles calFiles(options.calFiles, settings.calibration, toolLink,
                                 toolString.Memory);
    PrintingObserver printer(toolString.ToolChain);
    // Samples for the requested number of seconds and passes each shown reading to printer.
    const SamplingOutcome outcome =
        runSampling({toolLink, toolString, calFiles.source(), user}, settings, {},
                    std::chrono::seconds(options.seconds), printer);
    // A run that never started, or whose log file failed, is a failure whatever was printed.
    if (!outcome.started || outcome.logFailed) return kExitFailure;

    const SamplingTally& tally = outcome.tally;
    // Unanswered data requests are reported but are not a failure on their own. For example, 3 of
    // 10 unanswered prints a note and still exits ok if any reading was shown.
    if (tally.answered < tally.requests)
        std::cerr << "rvxmod-cli: " << tally.requests - tally.answered << " of " << tally.requests
                  << " data requests went unanswered\n";
    // If no reading was shown at all, the tool string gave nothing usable.
    if (tally.shown == 0) {
        std::cerr << "rvxmod-cli: no reading came from the tool string\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace

// Adds, after the sample options, the download flags named in kSettingsFlags, in the order
// downloadSettingsFlags lists them, so their help matches the download command's. A name in
// kSettingsFlags that downloadSettingsFlags lacks is simply not offered.
rvx::cli::Command sampleCommand() {
    std::vector<rvx::cli::Option> options{
        {"--seconds", "N", "how long to sample, at least 3 seconds"},
        {"--log", "FILE", "sample file every reading shown is logged to (RVX layout)"},
        {"--raw", {}, "raw counts instead of real values"},
        {"--cal", "IDENTITY=FILE", "cal file of a tool, e.g. RP00201=rp201.dat", true},
    };
    std::ranges::copy_if(
        downloadSettingsFlags(), std::back_inserter(options), [](const rvx::cli::Option& flag) {
            return std::ranges::find(kSettingsFlags, flag.name) != kSettingsFlags.end();
        });
    return {"sample",
            "--seconds N [--log FILE] [--raw] [OPTIONS]",
            "show live readings of the tool string a line a second, optionally logged",
            std::move(options),
            runSample,
            "The first reading comes after three seconds: the tools send two readings to settle\n"
            "first. Units and calibrations follow the preferences as for a download. Named cal\n"
            "files are taken before the tool's own; when a tool has neither, raw counts are\n"
            "shown. IDENTITY is a cal file's identity line (RP00201)."};
}

}  // namespace rvxmod::cli
