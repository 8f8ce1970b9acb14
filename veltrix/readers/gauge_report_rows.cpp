/*
 * Turns a gauge load into the rows the windows show: well information rows and the first job log
 * row. Row labels are chosen by the read's kind and translated. Times and numbers are formatted
 * with the job's locale.
 */
#include "veltrix/readers/gauge_report_rows.h"

#include "common/date_format.h"
#include "common/number_format.h"
#include "common/text_catalogue.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "GaugeFile";

struct RowLabels {
    const char* file;
    const char* start;
};

// Rvx and Depth share the RVX labels.
RowLabels labelsOf(DataKind kind) {
    switch (kind) {
        case DataKind::Pressure:
            return {"Pressure File", "Pressure Start Time"};
        case DataKind::Ccl:
            return {"CCL File", "CCL Start Time"};
        case DataKind::Spinner:
            return {"Spinner File", "Spinner Start Time"};
        case DataKind::Rvx:
        case DataKind::Depth:
            break;
    }
    return {"RVX File", "RVX Start Time"};
}

// Only Loaded counts as finished. A pressure file stopped by a value still ends Loaded; every
// other stop ends Stopped and gets no start row.
bool finished(LoadOutcome outcome) {
    return outcome == LoadOutcome::Loaded;
}

}  // namespace

WellInfoChanges gaugeWellInfoChanges(const GaugeLoad& load, const Job& job) {
    WellInfoChanges changes;
    // The file name comes from the job, not the load, so it is the path loadGaugeFile stored.
    if (job.flags.projectLoading || !fileWasOpened(load.outcome)) return changes;
    const RowLabels labels = labelsOf(load.read.kind);
    changes.appended.push_back(
        {rvx::trText(kContext, labels.file), fileNameOf(job.files, load.read.kind)});
    if (!finished(load.outcome)) return changes;
    changes.appended.push_back({rvx::trText(kContext, labels.start),
                                rvx::formatDateTime("", load.read.start, job.locale)});
    changes.refreshTestDate = true;
    return changes;
}

std::optional<JobLogCells> gaugeStartLogRow(const GaugeLoad& load, const Job& job) {
    const GaugeFileRead& read = load.read;
    const bool rvx = read.kind == DataKind::Rvx;
    if (!finished(load.outcome) || !(rvx || read.kind == DataKind::Pressure)) {
        return std::nullopt;
    }
    const auto firstValue = [&](const DataSet& set) -> std::string {
        if (set.empty()) return rvx ? "0" : "";
        // Only the first point's y value is used. With ',' for thousands and '.' for decimals,
        // 1234.5 gives "1,234.500".
        return rvx::formatFixed(set.y(0), 3, job.locale.decimalSeparator,
                                job.locale.thousandSeparator);
    };
    return JobLogCells{rvx::formatDateTime("mm/dd/yy hh:mm:ss", read.start, job.locale), "0",
                       firstValue(read.Pressure), firstValue(read.Temperature),
                       rvx::trText(kContext, "Gauge Start Time")};
}

}  // namespace veltrix
