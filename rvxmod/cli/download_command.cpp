// rvxmod-cli download: the "Download Job" command with its dialogs answered by flags.
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <variant>

#include "common/date_parse.h"
#include "common/number_parse.h"
#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/download_user_port.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/download/download_engine.h"
#include "rvxmod/download/identity_cal_source.h"
#include "rvxmod/download/tool_memory_cal_source.h"

namespace rvxmod::cli {
namespace {

struct DownloadOptions {
    bool allJobs = false;
    int jobNumber = 0;  // from 1
    std::filesystem::path out;
    std::optional<rvx::DateTime> start;
    DownloadSettings settings;
    std::map<std::string, std::filesystem::path> calFiles;
};

std::optional<rvx::DateTime> parseStart(const std::string& text) {
    rvx::FormatSettings settings = rvx::FormatSettings::invariant();
    settings.shortDateFormat = "yyyy/mm/dd";
    const auto parsed = rvx::parseDateTime(text, settings);
    if (!parsed) return std::nullopt;
    return parsed.value();
}

// The options given, or the reason they are not usable.
std::variant<DownloadOptions, std::string> optionsOf(const rvx::cli::Arguments& args) {
    DownloadOptions options;
    if (!args.words().empty()) return "unexpected word " + args.words().front();
    options.allJobs = args.has("--all");
    if (const auto job = args.value("--job")) {
        const auto number = rvx::parseInteger<int>(*job);
        if (!number || *number < 1) return "--job takes a job number from 1, not " + *job;
        options.jobNumber = *number;
    }
    if (options.allJobs == (options.jobNumber != 0)) return std::string("give --all or --job N");
    options.out = args.value("--out").value_or("");
    if (options.out.empty()) return std::string("--out DIR is required");
    if (const auto start = args.value("--start")) {
        options.start = parseStart(*start);
        if (!options.start) return "--start takes \"yyyy/mm/dd hh:nn:ss\", not " + *start;
    }
    DownloadSettings& settings = options.settings;
    if (const auto format = args.value("--format"))
        settings.fileFormat = *format == "raw"    ? DownloadMode::RawCounts
                              : *format == "real" ? DownloadMode::RealValues
                                                  : DownloadMode::Both;
    if (const auto time = args.value("--time"))
        settings.output.time = *time == "real" ? TimeColumn::RealTime : TimeColumn::Hours;
    if (const auto location = args.value("--cal-location")) {
        settings.calibration.location =
            *location == "tool" ? CalFileLocation::OnTool : CalFileLocation::OnComputer;
    }
    if (const auto method = args.value("--method")) {
        settings.calibration.method =
            *method == "wavecal" ? CalculationMethod::WaveCal : CalculationMethod::Coefficients;
    }
    for (const std::string& cal : args.values("--cal")) {
        const std::size_t equals = cal.find('=');
        if (equals == std::string::npos) return "--cal takes IDENTITY=FILE, not " + cal;
        options.calFiles[cal.substr(0, equals)] = cal.substr(equals + 1);
    }
    return options;
}

// A folder of this run for the calibration files taken from the tool, removed at the end.
class RunFolder {
public:
    RunFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("rvxmod-cli-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_, error_);
    }
    ~RunFolder() { std::filesystem::remove_all(path_, error_); }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::error_code error_;
};

void printJobs(const DownloadSummary& summary) {
    for (const DownloadedJob& job : summary.jobs) {
        std::cout << "job " << job.jobIndex + 1 << "\t" << job.sampleCell;
        for (const auto& file : job.files) std::cout << "\t" << file.string();
        std::cout << "\n";
    }
}

int runDownload(const rvx::cli::Invocation& invocation) {
    const auto parsed = optionsOf(invocation.args());
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        return invocation.usageError(*problem);
    }
    DownloadOptions options = std::get<DownloadOptions>(parsed);

    ConsoleUserPort console;
    DownloadUserPort user(console);
    MemorySession memory(user);
    if (!memory.connect(globalOptionsOf(invocation.global()), false)) return kExitFailure;
    link::ToolLink& toolLink = memory.toolLink();
    ConnectedToolString& toolString = memory.toolString();
    const std::size_t jobCount = toolString.Memory.Jobs.size();
    if (!options.allJobs && static_cast<std::size_t>(options.jobNumber) > jobCount) {
        std::cerr << "rvxmod-cli download: there is no job " << options.jobNumber << "\n";
        return kExitFailure;
    }

    const RunFolder runFolder;
    options.settings.calibration.startupDirectory = runFolder.path();
    const bool onTool = options.settings.calibration.location == CalFileLocation::OnTool;
    ToolMemoryCalSource toolFiles(toolLink, toolString.Memory);
    // Named files come first; the tool's own files only where they were asked for.
    IdentityCalSource calFiles(options.calFiles, onTool ? &toolFiles : nullptr);
    options.settings.calibration.location = CalFileLocation::OnTool;
    rvx::DateTime start = options.start.value_or(rvx::nowDateTime());
    const DownloadSession session{toolLink, toolString, memory.buffers().badBlocks,
                                  calFiles, user,       start};
    const DownloadRequest request{
        options.allJobs, static_cast<std::size_t>(std::max(options.jobNumber - 1, 0)), options.out};
    const DownloadSummary summary = buttonDownloadClick(session, options.settings, request);
    printJobs(summary);
    if (jobCount == 0) return kExitOk;
    if (summary.stopped || summary.jobs.empty()) return kExitFailure;
    for (const DownloadedJob& job : summary.jobs)
        if (!job.complete) return kExitFailure;
    return kExitOk;
}

}  // namespace

rvx::cli::Command downloadCommand() {
    return {"download",
            "(--all|--job N) --out DIR [OPTIONS]",
            "download jobs from the memory module into RVX data files",
            {
                {"--all", {}, "every job, into the proposed data-file folder inside DIR"},
                {"--job", "N", "job N (from 1), into the proposed file name inside DIR"},
                {"--out", "DIR", "folder the files or the data-file folder go into"},
                {"--start", "\"yyyy/mm/dd hh:nn:ss\"", "start of every job (default: now)"},
                {"--format", "raw|real|both", "raw counts, real values or both files"},
                {"--time", "hours|real", "time column in hours or real time"},
                {"--cal-location", "tool|computer", "cal files from the tool or from --cal"},
                {"--cal", "IDENTITY=FILE", "cal file of a tool, e.g. RP00201=rp201.dat", true},
                {"--method", "coefficients|wavecal", "pressure conversion"},
            },
            runDownload,
            "IDENTITY is a cal file's identity line: tool code and five-digit serial (RP00201),\n"
            "the serial alone for a tool without a code (00077)."};
}

}  // namespace rvxmod::cli
