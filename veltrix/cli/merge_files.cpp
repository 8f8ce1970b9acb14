/*
 * Turns the gauge file table into command-line options, then loads the files of a merge, the depth
 * file first and then the gauge files in table order. loadMergeFiles reads the depth file, then
 * reads the gauge file of each option the command line gives. After each read, loadedWhole turns
 * the reader's outcome into go or stop and prints why a file stopped the merge. Each file loads
 * into the job in place, and each load's well information changes are collected in the same order.
 */
#include "veltrix/cli/merge_files.h"

#include <array>
#include <string>
#include <string_view>

#include "veltrix/cli/cli_commands.h"
#include "veltrix/readers/depth_file_load.h"
#include "veltrix/readers/depth_well_info.h"
#include "veltrix/readers/gauge_file_load.h"
#include "veltrix/readers/gauge_report_rows.h"

namespace veltrix::cli {
namespace {

// Ties a command-line option to the kind of data its file is read as and to the help text shown
// for it.
struct GaugeOption {
    std::string_view option;
    DataKind kind;
    std::string_view what;
};

// This order is both the order gaugeFileOptions lists the options in and the order loadMergeFiles
// reads the files in.
constexpr std::array<GaugeOption, 4> kGaugeOptions{{
    {"--rvx", DataKind::Rvx, "an RVX data file"},
    {"--pressure", DataKind::Pressure, "a pressure/temperature file"},
    {"--ccl", DataKind::Ccl, "a CCL/RTD or temperature file"},
    {"--spinner", DataKind::Spinner, "a spinner file"},
}};

// The reader has said why a file was not loaded, but not always that the merge stops there.
bool loadedWhole(LoadOutcome outcome, const std::string& path) {
    switch (outcome) {
        case LoadOutcome::Loaded:
            return true;
        case LoadOutcome::Refused:
            failure(path + " was not loaded: its kind of data comes from another file already");
            return false;
        case LoadOutcome::Stopped:
            failure(path + " was not read to its end");
            return false;
        // Any other outcome, such as NotFound, gets this wording.
        default:
            failure(path + " was not read");
            return false;
    }
}

}  // namespace

std::vector<rvx::cli::Option> gaugeFileOptions() {
    std::vector<rvx::cli::Option> options;
    for (const GaugeOption& gauge : kGaugeOptions) {
        options.push_back({gauge.option, "FILE", gauge.what});
    }
    return options;
}

std::optional<std::vector<WellInfoChanges>> loadMergeFiles(const rvx::cli::Arguments& args,
                                                           Job& job, rvx::ConsoleUserPort& port) {
    const std::string depthFile = args.value("--depth").value_or("");
    const DepthLoad depth = loadDepthFile(job, port, depthFile);
    if (!loadedWhole(depth.outcome, depthFile)) return std::nullopt;
    // The depth file's changes are always the first element, followed by one element for each
    // gauge file named.
    std::vector<WellInfoChanges> changes{depthWellInfoChanges(depth, job)};
    for (const GaugeOption& gauge : kGaugeOptions) {
        const std::optional<std::string> path = args.value(gauge.option);
        if (!path) continue;
        const GaugeLoad load = loadGaugeFile(job, port, gauge.kind, *path);
        // A failing file ends the merge, but the files loaded before it have already written into
        // the job.
        if (!loadedWhole(load.outcome, *path)) return std::nullopt;
        changes.push_back(gaugeWellInfoChanges(load, job));
    }
    return changes;
}

}  // namespace veltrix::cli
