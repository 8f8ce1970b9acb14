// rvxmod-cli download: the "Download Job" command with its dialogs answered by flags.
#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "common/date_parse.h"
#include "common/number_parse.h"
#include "rvxmod/cli/cal_file_flags.h"
#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/cli_preferences.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/download_settings_flags.h"
#include "rvxmod/cli/download_user_port.h"
#include "rvxmod/cli/interrupt_cancel.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/cli/run_folder.h"
#include "rvxmod/download/download_engine.h"
#include "rvxmod/download/download_settings.h"

namespace rvxmod::cli {
namespace {

// jobNumber stays 0 when --all is given.
struct DownloadOptions {
    bool allJobs = false;
    int jobNumber = 0;  // from 1
    std::filesystem::path out;
    std::optional<rvx::DateTime> start;
    NamedCalFiles calFiles;
};

std::optional<rvx::DateTime> parseStart(const std::string& text) {
    rvx::FormatSettings settings = rvx::FormatSettings::invariant();
    // The date is read with the invariant settings and a year/month/day short date, matching the
    // "yyyy/mm/dd hh:nn:ss" the usage asks for.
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
    // jobNumber is nonzero only when --job parsed, so equal truth values mean that both flags, or
    // neither, were given.
    if (options.allJobs == (options.jobNumber != 0)) return std::string("give --all or --job N");
    options.out = args.value("--out").value_or("");
    if (options.out.empty()) return std::string("--out DIR is required");
    if (const auto start = args.value("--start")) {
        options.start = parseStart(*start);
        if (!options.start) return "--start takes \"yyyy/mm/dd hh:nn:ss\", not " + *start;
    }
    auto calFiles = namedCalFilesOf(args);
    if (!calFiles) return calFiles.error().message;
    options.calFiles = std::move(calFiles).value();
    return options;
}

void printJobs(const DownloadSummary& summary) {
    for (const DownloadedJob& job : summary.jobs) {
        // jobIndex counts from 0 and is printed from 1, matching --job.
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
    const DownloadOptions& options = std::get<DownloadOptions>(parsed);
    const GlobalOptions global = globalOptionsOf(invocation.global());
    // The preferences are loaded before connecting, so an unreadable --preferences file stops the
    // run without touching the tool.
    const auto preferences = preferencesFor(global);
    if (!preferences) {
        std::cerr << "rvxmod-cli download: " << preferences.error().message << "\n";
        return kExitFailure;
    }
    const auto flagged = applyDownloadFlags(invocation.args(), *preferences);
    if (!flagged) return invocation.usageError(flagged.error().message);

    ConsoleUserPort console;
    DownloadUserPort user(console);
    MemorySession memory(user);
    if (!memory.connect(global, false)) return kExitFailure;
    link::ToolLink& toolLink = memory.toolLink();
    ConnectedToolString& toolString = memory.toolString();
    const std::size_t jobCount = toolString.Memory.Jobs.size();
    // Only checkable after connecting, since the job count comes from the module; with --all there
    // is nothing to check.
    if (!options.allJobs && static_cast<std::size_t>(options.jobNumber) > jobCount) {
        std::cerr << "rvxmod-cli download: there is no job " << options.jobNumber << "\n";
        return kExitFailure;
    }

    const RunFolder runFolder;
    // The window's own mapping from the preferences, so both write the same files.
    DownloadSettings settings =
        downloadSettingsOf(flagged->preferences, flagged->filter, runFolder.path());
    CommandLineCalFiles calFiles(options.calFiles, settings.calibration, toolLink,
                                 toolString.Memory);
    // Without --start, every job starts at the time this line runs.
    rvx::DateTime start = options.start.value_or(rvx::nowDateTime());
    DownloadCancel cancel;
    const DownloadSession session{
        toolLink, toolString, memory.buffers().badBlocks, calFiles.source(), user, start, &cancel};
    const DownloadRequest request{
        options.allJobs, static_cast<std::size_t>(std::max(options.jobNumber - 1, 0)), options.out};
    // The InterruptCancels object lives only inside this lambda, so it exists just while
    // buttonDownloadClick runs.
    const DownloadSummary summary = [&] {
        const InterruptCancels interrupts(cancel);
        return buttonDownloadClick(session, settings, request);
    }();
    printJobs(summary);
    // A module with no jobs counts as success; this test comes first because the empty-jobs rule
    // below would otherwise fail it.
    if (jobCount == 0) return kExitOk;
    // Otherwise the run fails if it was stopped or cancelled, downloaded no job, or left any job
    // incomplete.
    if (summary.stopped || summary.cancelled || summary.jobs.empty()) return kExitFailure;
    for (const DownloadedJob& job : summary.jobs)
        if (!job.complete) return kExitFailure;
    return kExitOk;
}

}  // namespace

rvx::cli::Command downloadCommand() {
    std::vector<rvx::cli::Option> options{
        {"--all", {}, "every job, into the proposed data-file folder inside DIR"},
        {"--job", "N", "job N (from 1), into the proposed file name inside DIR"},
        {"--out", "DIR", "folder the files or the data-file folder go into"},
        {"--start", "\"yyyy/mm/dd hh:nn:ss\"", "start of every job (default: now)"},
        {"--cal", "IDENTITY=FILE", "cal file of a tool, e.g. RP00201=rp201.dat", true},
    };
    // The shared download-setting flags come after the command's own options.
    std::ranges::copy(downloadSettingsFlags(), std::back_inserter(options));
    return {"download",
            "(--all|--job N) --out DIR [OPTIONS]",
            "download jobs from the memory module into RVX data files",
            std::move(options),
            runDownload,
            "IDENTITY is a cal file's identity line: tool code and five-digit serial (RP00201),\n"
            "the serial alone for a tool without a code (00077).\n"
            "The settings follow the preferences file as the window does (the key in quotes);\n"
            "a flag overrides its key for this run.\n"
            "Ctrl+C stops after the block being read: the job cut short keeps what was decoded,\n"
            "later jobs are not started, and the exit status is 1."};
}

}  // namespace rvxmod::cli
