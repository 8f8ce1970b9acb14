/*
 * Loads one pressure, CCL/RTD, spinner or RVX file into a job. openGaugeFile gets a path from the
 * open dialog and hands it to loadGaugeFile. loadGaugeFile checks admission and the file's
 * existence, reads the file under a busy state, stores its name and data folder, then copies
 * units, data sets and start times into the job in that order. The finishing steps (point counts,
 * tools, RVX flag, data-loaded mark) follow for a file read to its end, or for a pressure file
 * stopped by a value. A bad start date returns before anything is copied.
 */
#include "veltrix/readers/gauge_file_load.h"

#include <algorithm>
#include <utility>

#include "common/text_catalogue.h"
#include "veltrix/data/load_steps.h"
#include "veltrix/data/tool_string.h"
#include "veltrix/readers/gauge_file_reader.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "GaugeFile";

std::string tr(const char* english) {
    return rvx::trText(kContext, english);
}

// The units a kind's file gives the job.
void takeUnits(Job& job, const GaugeFileRead& read) {
    const GaugeUnits& units = read.units;
    switch (read.kind) {
        case DataKind::Pressure:
            job.units.pressure = units.pressure;
            job.units.temperature = units.temperature;
            break;
        case DataKind::Ccl:
            job.units.rtd = units.rtd;
            break;
        // An RVX file carries every reading, so it sets all four units; a CCL/RTD file gives only
        // rtd.
        case DataKind::Rvx:
            job.units.pressure = units.pressure;
            job.units.temperature = units.temperature;
            job.units.rtd = units.rtd;
            job.units.spinner = units.spinner;
            break;
        case DataKind::Spinner:
            job.units.spinner = units.spinner;
            break;
        // Depth leaves the job's units as they are.
        case DataKind::Depth:
            break;
    }
}

// Each kind replaces only its own sets. A spinner file loaded after an RVX file keeps the RVX
// pressure, temperature, CCL and BHT sets, while an RVX file replaces all five.
void takeDataSets(Job& job, const GaugeFileRead& read) {
    JobDataSets& sets = job.data;
    if (read.kind == DataKind::Pressure || read.kind == DataKind::Rvx) {
        sets.Pressure = read.Pressure;
        sets.Temperature = read.Temperature;
    }
    if (read.kind == DataKind::Ccl || read.kind == DataKind::Rvx) {
        sets.CCL = read.CCL;
        sets.BHT = read.BHT;
    }
    if (read.kind == DataKind::Spinner || read.kind == DataKind::Rvx) sets.Spinner = read.Spinner;
}

// A pressure or RVX file sets the file start and the current pressure start to the same time.
void takeStart(Job& job, const GaugeFileRead& read) {
    JobStartTimes& starts = job.starts;
    if (read.kind == DataKind::Pressure || read.kind == DataKind::Rvx) {
        starts.pressureFile = read.start;
        starts.pressureCurrent = read.start;
    }
    if (read.kind == DataKind::Ccl || read.kind == DataKind::Rvx) starts.ccl = read.start;
    if (read.kind == DataKind::Spinner || read.kind == DataKind::Rvx) starts.spinner = read.start;
}

// Counts are set sizes: an RVX file with 100 pressure and 120 temperature points stores 120 as the
// pressure count. Other kinds' counts stay, and raiseLargest gets the largest of all four, earlier
// loads included.
void storeCounts(Job& job, const GaugeFileRead& read) {
    PointCounts& counts = job.counts;
    if (read.kind == DataKind::Pressure) counts.pressure = read.Pressure.size();
    if (read.kind == DataKind::Rvx) {
        counts.pressure = std::max(read.Pressure.size(), read.Temperature.size());
    }
    if (read.kind == DataKind::Ccl || read.kind == DataKind::Rvx) {
        counts.ccl = read.CCL.size();
        counts.bht = read.BHT.size();
    }
    if (read.kind == DataKind::Spinner || read.kind == DataKind::Rvx) {
        counts.spinner = read.Spinner.size();
    }
    counts.raiseLargest(std::max({counts.pressure, counts.ccl, counts.bht, counts.spinner}));
}

// A gauge file names its tools by its columns; an RVX file by the readings it carries.
void addTools(ToolString& tools, const GaugeFileRead& read) {
    // Bars are added in call order, so an RVX file's bars come as CCL, RTD, pressure, temperature,
    // spinner, each only when its set has points.
    const auto add = [&tools](std::string_view label, bool present) {
        if (present) tools.addBar(std::string(label));
    };
    switch (read.kind) {
        case DataKind::Pressure:
            add(kPressureBarLabel, true);
            add(kTemperatureBarLabel, !read.Temperature.empty());
            break;
        case DataKind::Ccl:
            // The RTD bar of a CCL/RTD file is added whether or not the file has a CCL column.
            add(kCclBarLabel, read.hasCclColumn);
            add(kRtdBarLabel, true);
            break;
        case DataKind::Spinner:
            add(kSpinnerBarLabel, true);
            break;
        case DataKind::Rvx:
            add(kCclBarLabel, !read.CCL.empty());
            add(kRtdBarLabel, !read.BHT.empty());
            add(kPressureBarLabel, !read.Pressure.empty());
            add(kTemperatureBarLabel, !read.Temperature.empty());
            add(kSpinnerBarLabel, !read.Spinner.empty());
            break;
        case DataKind::Depth:
            break;
    }
}

void finishLoad(Job& job, const GaugeFileRead& read) {
    storeCounts(job, read);
    if (!job.flags.projectLoading) addTools(job.toolString, read);
    if (read.kind == DataKind::Rvx) job.flags.rvxLoaded = true;
    markDataLoaded(job);
}

// A pressure file whose value could not be read is still finished with the points before it.
bool finishesAfterStop(const GaugeFileRead& read) {
    // stop is dereferenced without a check: the only caller tests that it is set first.
    return read.kind == DataKind::Pressure && read.stop->cause == StopCause::Value;
}

}  // namespace

rvx::FileChoice gaugeFileChoice(DataKind kind) {
    switch (kind) {
        case DataKind::Pressure:
            return {.title = tr("Open a Pressure and Temperature File"),
                    .initialPath = {},
                    .filters = {tr("Pressure files (*.rec)"), tr("any files (*.*)")}};
        case DataKind::Ccl:
            return {.title = tr("Open a CCL & RTD File"),
                    .initialPath = {},
                    .filters = {tr("Temperature or CCL files (*.rec)"),
                                tr("Temperature files(*.trec)"), tr("any files (*.*)")}};
        case DataKind::Spinner:
            return {.title = tr("Open Spinner File"),
                    .initialPath = {},
                    .filters = {tr("Data File (*.rec)"), tr("any files (*.*)")}};
        // Depth has no dialog of its own here and gets the RVX one.
        case DataKind::Rvx:
        case DataKind::Depth:
            break;
    }
    // Our download names its files ".rvx": the filter shows both cases on every system.
    return {.title = tr("Open an RVX File"),
            .initialPath = {},
            .filters = {tr("RVX files (*.RVX *.rvx)"), tr("any files (*.*)")}};
}

// Rvx leaves the switch and returns files.rvx, so every kind gets a reference into files.
const std::string& fileNameOf(const JobFileNames& files, DataKind kind) {
    switch (kind) {
        case DataKind::Depth:
            return files.depth;
        case DataKind::Pressure:
            return files.pressure;
        case DataKind::Ccl:
            return files.ccl;
        case DataKind::Spinner:
            return files.spinner;
        case DataKind::Rvx:
            break;
    }
    return files.rvx;
}

std::string& fileNameOf(JobFileNames& files, DataKind kind) {
    // as_const adds const only to reach the other overload; files is non-const here, so casting it
    // away again is allowed.
    return const_cast<std::string&>(fileNameOf(std::as_const(files), kind));
}

GaugeLoad loadGaugeFile(Job& job, rvx::UserPort& port, DataKind kind,
                        const std::filesystem::path& path) {
    // A refused load returns a default GaugeLoad: outcome Refused, empty read.
    if (!admitLoad(job, kind, port)) return {};
    // While a project is opening and a name is already stored for the kind, the path is not
    // checked for existence.
    const bool fromProject = job.flags.projectLoading && !fileNameOf(job.files, kind).empty();
    if (!fromProject && !requireExistingFile(path, port)) {
        return {.outcome = LoadOutcome::NotFound, .read = {}};
    }
    // busy is held to the end of the function, across the read and every message shown.
    const BusyState busy(port);
    rvx::Result<GaugeFileRead> read = readGaugeFile(kind, path, gaugeReadContextOf(job));
    // A failed read leaves the job untouched, shows the error and answers NotFound.
    if (!read) {
        port.showError(read.error().message);
        return {.outcome = LoadOutcome::NotFound, .read = {}};
    }
    // The name is stored before the start date is checked, so a StartDate outcome still leaves the
    // path in the job's file names.
    fileNameOf(job.files, kind) = path.string();
    // Once a depth file is named, the data folder follows its folder; until then, this file's
    // folder. With "/w/d.txt" stored, loading "/g/p.rec" gives "/w".
    job.dataFolder = job.files.depth.empty()
                         ? path.parent_path().string()
                         : std::filesystem::path(job.files.depth).parent_path().string();
    GaugeLoad load{.outcome = LoadOutcome::Loaded, .read = std::move(read).value()};
    const GaugeFileRead& file = load.read;
    // An unreadable start returns before any unit, set or start reaches the job; the read goes
    // back to the caller with outcome StartDate.
    if (file.stop && file.stop->cause == StopCause::StartDate) {
        port.showWarning(file.stop->message);
        load.outcome = LoadOutcome::StartDate;
        return load;
    }
    takeUnits(job, file);
    takeDataSets(job, file);
    takeStart(job, file);
    // Other stops leave units, sets and starts already copied. Only a pressure file stopped by a
    // value goes on to finishLoad; every other stop returns Stopped.
    if (file.stop) {
        port.showWarning(file.stop->message);
        if (!finishesAfterStop(file)) {
            load.outcome = LoadOutcome::Stopped;
            return load;
        }
    }
    finishLoad(job, file);
    return load;
}

GaugeLoad openGaugeFile(Job& job, rvx::UserPort& port, DataKind kind) {
    // Admission is checked before the dialog opens, and loadGaugeFile checks it again.
    if (!admitLoad(job, kind, port)) return {};
    const std::optional<std::filesystem::path> path =
        chooseInputFile(job, fileNameOf(job.files, kind), gaugeFileChoice(kind), port);
    // A cancelled dialog returns Cancelled without touching the job.
    if (!path) return {.outcome = LoadOutcome::Cancelled, .read = {}};
    return loadGaugeFile(job, port, kind, *path);
}

}  // namespace veltrix
