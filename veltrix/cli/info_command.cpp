/*
 * The info command picks the file kind with kindAndFileOf, then reads a depth file with
 * readDepthFile or any other kind with readGaugeFile, and prints what was read. A read error or a
 * stop reported by the reader becomes a failure message and exit status 1. Otherwise the kind,
 * start and units are printed, then one line per data set; a depth file also prints its point
 * count and its smallest and largest depth.
 */
#include <algorithm>
#include <iostream>
#include <string>

#include "common/date_format.h"
#include "common/date_time.h"
#include "common/number_format.h"
#include "veltrix/cli/cli_commands.h"
#include "veltrix/readers/depth_file_reader.h"
#include "veltrix/readers/gauge_file_reader.h"

namespace veltrix::cli {
namespace {

std::string timeText(rvx::DateTime time) {
    return rvx::formatDateTime("yyyy/mm/dd hh:nn:ss.zzz", time);
}

// "Name: N points, first to last" with the times of its first and last point in file order.
void printDataSet(std::string_view name, const DataSet& set) {
    std::cout << name << ": " << set.size() << " points";
    // An empty set prints only its count, since it has no first or last point.
    if (!set.empty()) {
        std::cout << ", " << timeText(set.x(0)) << " to " << timeText(set.x(set.size() - 1));
    }
    std::cout << "\n";
}

void printDepthFile(const DepthFileRead& file) {
    const DepthUnitTexts& units = file.header.units;
    std::cout << "kind: " << depthFileKindName(file.kind) << "\n"
              << "start: " << timeText(file.start) << "\n"
              << "units: time " << file.header.timeUnitToken << ", depth " << units.depth
              << ", speed " << units.speed << ", tension " << units.tension << "\n"
              << "points: " << file.pointCount() << "\n";
    const auto depths = file.columns.depth->values();
    if (depths.empty()) {
        std::cout << "depth range: none\n";
    } else {
        // minmax looks at every value, so these are the smallest and largest depths, not the first
        // and last in the file.
        const auto [shallowest, deepest] = std::ranges::minmax(depths);
        std::cout << "depth range: " << rvx::formatGeneral(shallowest) << " to "
                  << rvx::formatGeneral(deepest) << "\n";
    }
    printDataSet("Depth", DataSet(file.columns.time, file.columns.depth));
}

int infoOfDepthFile(const std::string& path) {
    DepthReadContext context;
    // The context gets the current time; its other fields keep their defaults.
    context.now = rvx::nowDateTime();
    const rvx::Result<DepthFileRead> file = readDepthFile(path, context);
    if (!file) return failure(file.error().message);
    // A reader stop counts as a failure even when part of the file was read.
    if (file->stop) return failure(file->stop->message);
    printDepthFile(*file);
    return kExitOk;
}

std::string kindText(const GaugeFileRead& file) {
    switch (file.kind) {
        case DataKind::Pressure:
            return file.recorderLayout ? "pressure file (Recorder layout)"
                                       : "pressure file (gauge layout)";
        case DataKind::Ccl:
            return file.hasCclColumn ? "CCL/RTD file" : "temperature file (no CCL column)";
        case DataKind::Spinner:
            return "spinner file";
        case DataKind::Rvx:
        case DataKind::Depth:
            break;
    }
    // Rvx ends here; Depth never reaches this point, because runInfo sends depth files to
    // infoOfDepthFile.
    return "RVX data file";
}

std::string unitsText(const GaugeFileRead& file) {
    const GaugeUnits& units = file.units;
    std::string text = "time " + file.timeUnitToken;
    switch (file.kind) {
        case DataKind::Pressure:
            return text + ", pressure " + units.pressure + ", temperature " + units.temperature;
        case DataKind::Ccl:
            if (file.hasCclColumn) text += ", CCL " + units.ccl;
            return text + ", temperature " + units.rtd;
        case DataKind::Spinner:
            return text + ", spinner " + units.spinner;
        case DataKind::Rvx:
        case DataKind::Depth:
            break;
    }
    // Rvx lists every gauge unit: pressure, temperature, RTD and spinner.
    return text + ", pressure " + units.pressure + ", temperature " + units.temperature +
           ", RTD temperature " + units.rtd + ", spinner " + units.spinner;
}

int infoOfGaugeFile(DataKind kind, const std::string& path) {
    const rvx::Result<GaugeFileRead> file = readGaugeFile(kind, path, GaugeReadContext{});
    if (!file) return failure(file.error().message);
    if (file->stop) return failure(file->stop->message);
    std::cout << "kind: " << kindText(*file) << "\n"
              << "start: " << timeText(file->start) << "\n"
              << "units: " << unitsText(*file) << "\n";
    // Only the sets the file filled are printed, in the order filledDataSets gives them.
    for (const NamedDataSet& set : filledDataSets(*file)) printDataSet(set.name, *set.set);
    return kExitOk;
}

// Reads the file as the program would (dates year first, "." decimals) and describes it.
int runInfo(const rvx::cli::Invocation& invocation) {
    const std::optional<KindAndFile> file = kindAndFileOf(invocation.args());
    if (!file)
        return invocation.usageError("give one of --depth, --rvx, --pressure, --ccl, --spinner");
    // Depth has its own reader; every other kind, RVX included, is read as a gauge file.
    if (file->kind == DataKind::Depth) return infoOfDepthFile(file->path);
    return infoOfGaugeFile(file->kind, file->path);
}

}  // namespace

rvx::cli::Command infoCommand() {
    return {"info",
            "(--depth|--rvx|--pressure|--ccl|--spinner) FILE",
            "describe a data file as Veltrix reads it",
            fileKindOptions(),
            runInfo,
            "Prints the kind, start and units of the file and one line per data set it fills\n"
            "(Depth, Pressure, Temperature, CCL, BHT, Spinner) with its point count and the\n"
            "times of its first and last point; a depth file also its point count and depth\n"
            "range."};
}

}  // namespace veltrix::cli
