/*
 * The merge command replays a window session without windows. It checks the command line and
 * applies the depth step, CCL gain and pseudo-density to a fresh Job. It then loads the files,
 * runs mergeAll, applies any tool offsets and replays sync points, then picks the run's start and
 * end and writes the LAS file. Each step works on the job the previous one left, so the order
 * matters. Command-line faults give usage errors; an error shown on the console port or a failed
 * step gives status 1.
 */
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "common/console_user_port.h"
#include "common/forwarding_user_port.h"
#include "common/number_parse.h"
#include "veltrix/cli/cli_commands.h"
#include "veltrix/cli/merge_files.h"
#include "veltrix/cli/merge_replay_options.h"
#include "veltrix/cli/run_las_output.h"
#include "veltrix/merge/ccl_gain.h"
#include "veltrix/merge/depth_interval.h"
#include "veltrix/merge/event_sync.h"
#include "veltrix/merge/merge_all.h"
#include "veltrix/merge/run_picking.h"
#include "veltrix/project/well_info.h"

namespace veltrix::cli {
namespace {

// Answers Yes to the questions of marking a run point, as the person picking the run does.
class MarkingPort final : public rvx::ForwardingUserPort {
public:
    using ForwardingUserPort::ForwardingUserPort;
    // Only askYesNo is overridden; every other call is left to the base class and the wrapped
    // port.
    bool askYesNo(std::string_view) override { return true; }
};

// "I1:I2": the indices of the run's two points in the depth data set.
std::optional<std::pair<std::size_t, std::size_t>> runPointsOf(const std::string& text) {
    // The text is split at the first colon; "120:480" gives 120 and 480, while text without a
    // colon or with a part that does not parse as an integer gives nothing.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto first = rvx::parseInteger<std::size_t>(std::string_view(text).substr(0, colon));
    const auto last = rvx::parseInteger<std::size_t>(std::string_view(text).substr(colon + 1));
    if (!first || !last) return std::nullopt;
    return std::pair{*first, *last};
}

// The job settings the command line gives: depth step, CCL gain, pseudo-density.
std::optional<std::string> applyOptions(const rvx::cli::Arguments& args, Job& job) {
    if (const auto interval = args.value("--interval")) {
        const std::optional<double> step = rvx::parseDouble(*interval);
        if (!step) return "--interval takes a number, e.g. 0.1";
        // The step is only stored here; runMerge checks its range afterwards with
        // checkDepthInterval.
        job.depthInterval = *step;
    }
    if (const auto gain = args.value("--ccl-gain")) {
        const std::optional<double> entered = rvx::parseDouble(*gain);
        if (!entered) return "--ccl-gain takes a number, e.g. 0.05";
        // cclGainFor turns the entered value into the gain the job uses; the help notes that 0 is
        // read as 0.05.
        job.cclGain = cclGainFor(*entered);
    }
    // A missing flag sets false, so the job's pseudo-density setting is always overwritten.
    job.includePseudoDensity = args.has("--pseudo-density");
    return std::nullopt;
}

// The well information of a window that has just read the files: the default rows and what the
// loads wrote into them.
std::vector<std::string> wellValuesAfter(const std::vector<WellInfoChanges>& loads) {
    // The rows start from the default labels. Each load, in order, appends its new rows and
    // updates existing ones, so on a shared label the last load's value wins.
    WellInfo info = WellInfo::withDefaultLabels();
    for (const WellInfoChanges& changes : loads) {
        for (const WellInfoRow& row : changes.appended) info.appendRow(row.label, row.value);
        for (const WellInfoRow& row : changes.updated) info.setValueOf(row.label, row.value);
    }
    std::vector<std::string> values;
    for (int row = 0; row < info.rowCount(); ++row) {
        values.push_back(info.cell(row, WellInfo::ValueColumn));
    }
    return values;
}

// Loads the files, merges them all, picks the run's two points as the window does with Ctrl,
// and writes the LAS file of the run.
int runMerge(const rvx::cli::Invocation& invocation) {
    const rvx::cli::Arguments& args = invocation.args();
    const auto depthFile = args.value("--depth");
    const auto runText = args.value("--run");
    const auto lasFile = args.value("--las");
    // Plain words are refused as well as missing options.
    if (!depthFile || !runText || !lasFile || !args.words().empty()) {
        return invocation.usageError("give --depth FILE, --run I1:I2 and --las OUT.las");
    }
    const auto runPoints = runPointsOf(*runText);
    if (!runPoints) return invocation.usageError("--run takes I1:I2, two point indices");
    const rvx::Result<ReplayOptions> replay = readReplayOptions(args);
    if (!replay) return invocation.usageError(replay.error().message);
    Job job;
    // The options are applied and the step is checked before any file is read, so a bad value
    // stops the command before loading.
    if (const auto problem = applyOptions(args, job)) return invocation.usageError(*problem);
    if (const rvx::Status step = checkDepthInterval(job.depthInterval); !step) {
        return failure(step.error().message);
    }

    rvx::ConsoleUserPort port("veltrix-cli");
    const std::optional<std::vector<WellInfoChanges>> loads = loadMergeFiles(args, job, port);
    // No message is printed here; a failed load just gives status 1.
    if (!loads) return kExitFailure;
    if (!mergeAll(job, port)) return kExitFailure;
    if (!replay->toolOffsets.empty()) {
        if (const rvx::Status offsets = applyToolOffsets(job, replay->toolOffsets); !offsets) {
            return failure(offsets.error().message);
        }
    }
    // As opening a project does: the clocks are corrected before the run is merged.
    replaySyncPoints(job, replay->syncPoints, port);
    // replaySyncPoints returns nothing, so a failure there shows only through errorShown on the
    // console port.
    if (port.errorShown()) return kExitFailure;

    const auto [first, last] = *runPoints;
    const std::size_t points = job.data.Depth.size();
    // Indices are 0-based; with 500 depth points the valid ones are 0 to 499.
    if (first >= points || last >= points) {
        return failure("--run " + *runText + ": the depth data has points 0 to " +
                       std::to_string(points - 1));
    }
    MarkingPort marking(port);
    // The start pick's result is not checked; the end pick, passed true, is the one whose result
    // must be Merged.
    pickRunPoint(job, first, false, marking);
    const RunPick picked = pickRunPoint(job, last, true, marking);
    // Unchanged after picking the end is reported as an end point earlier than the start.
    if (picked == RunPick::Unchanged) {
        return failure("--run " + *runText + ": the end point is earlier than the start point");
    }
    if (picked != RunPick::Merged || port.errorShown()) return kExitFailure;

    // The curves are those the merge chart shows for the merged data; the well values are the
    // defaults plus what the loads wrote.
    const LasSource source{runCurvesFor(mergeChartShownFor(job.data)), wellValuesAfter(*loads)};
    return writeRunLas(job, source, *lasFile);
}

}  // namespace

rvx::cli::Command mergeCommand() {
    std::vector<rvx::cli::Option> options{
        {"--depth", "FILE", "the depth file (.dep .rec .dxt .txt)"}};
    // The gauge file options come between --depth and the run options in the help.
    for (const rvx::cli::Option& gauge : gaugeFileOptions()) options.push_back(gauge);
    // --tool-offset and --sync carry a fourth field set to true, and the usage line shows both
    // followed by "...".
    options.insert(
        options.end(),
        {{"--run", "I1:I2",
          "the run's start and end: 0-based indices of the depth file's data lines"},
         {"--interval", "STEP", "depth step of the run (default 0.1, at least 0.001)"},
         {"--ccl-gain", "G", "gain the CCL values are read with (default 0.05; 0 is 0.05)"},
         {"--pseudo-density", "", "add the pseudo-density and differential temperature"},
         {"--tool-offset", "LABEL=BOTTOM",
          "Use Tool String, that bar ending at BOTTOM (\"Collar Locator=2.1\")", true},
         {"--sync", "XY1:XY2:PRESSURE:CCL:SPINNER",
          "replay a sync point after Merge all (-1: no mark), in the order given", true},
         {"--las", "OUT.las", "the LAS file to write; an existing file is replaced"}});
    return {"merge",
            "--depth FILE [--rvx FILE] [--pressure FILE] [--ccl FILE] [--spinner FILE] --run I1:I2 "
            "[--interval STEP] [--ccl-gain G] [--pseudo-density] [--tool-offset LABEL=BOTTOM]... "
            "[--sync XY1:XY2:PRESSURE:CCL:SPINNER]... --las OUT.las",
            "merge a run onto depth and write its LAS 2.0 file, as the window does",
            std::move(options),
            runMerge,
            "The file equals the window's after loading the same files, \"&Merge all\" and\n"
            "picking the same two depth points with Ctrl; its well information is empty, as\n"
            "in a window without a well information template. A file read only in part stops\n"
            "the command."};
}

}  // namespace veltrix::cli
