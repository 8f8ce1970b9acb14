// rvxmod-cli sample: live sampling of the connected tool string for a number of seconds.
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "common/number_parse.h"
#include "rvxmod/cli/answering_user_port.h"
#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/cli/run_folder.h"
#include "rvxmod/download/identity_cal_source.h"
#include "rvxmod/download/rvx_text_format.h"
#include "rvxmod/download/tool_memory_cal_source.h"
#include "rvxmod/memory/connect_hooks.h"
#include "rvxmod/sampling/display_labels.h"
#include "rvxmod/sampling/sampling_run.h"

namespace rvxmod::cli {
namespace {

// The first reading is shown once the two warm-up readings have come in.
constexpr int kFewestSeconds = kLiveSampleWarmUp + 1;

struct SampleOptions {
    int seconds = 0;
    std::optional<std::string> log;
    bool raw = false;
    CalculationMethod method = CalculationMethod::Coefficients;
    std::map<std::string, std::filesystem::path> calFiles;
};

int usage(const std::string& problem) {
    std::cerr << "rvxmod-cli sample: " << problem << "\n"
              << "usage: rvxmod-cli [--port DEVICE] [--baud 230400|19200] sample --seconds N"
                 " [--log FILE] [--raw]\n"
                 "         [--cal IDENTITY=FILE]... [--method coefficients|wavecal]\n"
                 "  N: at least "
              << kFewestSeconds
              << "; a reading a second is printed from the third second on\n"
                 "  FILE: the sample file, in the RVX data file layout\n"
                 "  IDENTITY=FILE: a cal file for a tool (e.g. RP00201=gauge.dat), taken before"
                 " the tool's own\n";
    return kExitUsage;
}

bool applyValue(SampleOptions& options, const std::string& word, const std::string& value) {
    if (word == "--seconds") {
        options.seconds = rvx::parseInteger<int>(value).value_or(0);
        return options.seconds >= kFewestSeconds;
    } else if (word == "--log" && !value.empty()) {
        options.log = value;
    } else if (word == "--method" && (value == "coefficients" || value == "wavecal")) {
        options.method =
            value == "wavecal" ? CalculationMethod::WaveCal : CalculationMethod::Coefficients;
    } else if (word == "--cal" && value.find('=') != std::string::npos) {
        const std::size_t equals = value.find('=');
        options.calFiles[value.substr(0, equals)] = value.substr(equals + 1);
    } else {
        return false;
    }
    return true;
}

std::variant<SampleOptions, std::string> parseOptions(std::span<const std::string> args) {
    SampleOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--raw") {
            options.raw = true;
            continue;
        }
        if (i + 1 >= args.size()) return args[i] + " needs a value";
        if (!applyValue(options, args[i], args[i + 1])) {
            if (args[i] == "--seconds")
                return "--seconds takes a whole number of at least " +
                       std::to_string(kFewestSeconds);
            return "unknown option or value: " + args[i] + " " + args[i + 1];
        }
        ++i;
    }
    if (options.seconds == 0) return std::string("--seconds N is required");
    return options;
}

// Prints a heading of every row shown, then one line per reading: hours since the start and
// the values, tab-separated.
class PrintingObserver final : public SamplingObserver {
public:
    explicit PrintingObserver(const TToolChain& tools) : tools_(tools) {}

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
        std::cout << line << std::endl;
    }

private:
    const TToolChain& tools_;
};

}  // namespace

int runSampleCommand(const GlobalOptions& global, std::span<const std::string> args) {
    const auto parsed = parseOptions(args);
    if (const auto* problem = std::get_if<std::string>(&parsed)) return usage(*problem);
    const SampleOptions& options = std::get<SampleOptions>(parsed);

    ConsoleUserPort console;
    std::deque<std::string> paths;
    if (options.log) paths.push_back(*options.log);
    AnsweringUserPort user(console, false, std::move(paths));
    link::SteadyClock clock;
    link::SerialDevicePort port(clock);
    link::ToolLink toolLink(port, clock);
    ConnectedToolString toolString;
    memory::MemoryBuffers buffers;
    link::ConnectOptions connect = connectOptionsFor(global);
    connect.quickConnectChecked = true;  // the job list is not needed to sample
    if (!link::connectToolString(toolLink, toolString, user, connect,
                                 memory::memoryConnectHooks(toolLink, toolString, buffers, user))
             .connected)
        return kExitFailure;

    const RunFolder runFolder;
    SamplingSettings settings;
    settings.realValues = !options.raw;
    settings.logToFile = options.log.has_value();
    settings.calibration.method = options.method;
    settings.calibration.startupDirectory = runFolder.path();
    ToolMemoryCalSource toolFiles(toolLink, toolString.Memory, user);
    IdentityCalSource calFiles(options.calFiles, toolString.MemoryPresent ? &toolFiles : nullptr);
    PrintingObserver printer(toolString.ToolChain);
    const SamplingOutcome outcome = runSampling({toolLink, toolString, calFiles, user}, settings,
                                                {}, std::chrono::seconds(options.seconds), printer);
    if (!outcome.started || outcome.logFailed) return kExitFailure;

    const SamplingTally& tally = outcome.tally;
    if (tally.answered < tally.requests)
        std::cerr << "rvxmod-cli: " << tally.requests - tally.answered << " of " << tally.requests
                  << " data requests went unanswered\n";
    if (tally.shown == 0) {
        std::cerr << "rvxmod-cli: no reading came from the tool string\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace rvxmod::cli
