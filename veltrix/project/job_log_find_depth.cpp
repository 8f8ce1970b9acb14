/*
 * Fills a job log row's depth, pressure and temperature cells from the job's records. Each value
 * is taken at the first sample at or after the given time and written with two decimals.
 */
#include "veltrix/project/job_log_find_depth.h"

#include "common/number_format.h"
#include "veltrix/data/time_lookup.h"

namespace veltrix {
namespace {

void writeValueAt(JobLog& log, int row, int column, const DataSet& set, rvx::DateTime time,
                  char decimalSeparator) {
    const std::optional<std::size_t> index = indexAtOrAfterTime(set, time);
    // A record with no sample at or after the time leaves its cell as it was.
    if (!index) return;
    log.setCell(row, column, rvx::formatFixed(set.y(*index), 2, decimalSeparator));
}

}  // namespace

FindDepthOutcome findDepth(JobLog& log, int row, rvx::DateTime time, const Job& job) {
    const DataSet& depth = job.data.Depth;
    if (depth.empty()) return FindDepthOutcome::NothingToWrite;
    // A time past the last depth sample gets its own outcome so the caller can tell it apart from
    // having no data.
    if (time > depth.x(depth.size() - 1)) return FindDepthOutcome::AfterDepthData;
    // Checked after the time test, so an unmerged job still reports a time past the depth data.
    if (!job.flags.merged) return FindDepthOutcome::NothingToWrite;
    const char separator = job.locale.decimalSeparator;
    writeValueAt(log, row, JobLog::DepthColumn, depth, time, separator);
    writeValueAt(log, row, JobLog::PressureColumn, job.data.Pressure, time, separator);
    writeValueAt(log, row, JobLog::TemperatureColumn, job.data.Temperature, time, separator);
    return FindDepthOutcome::Written;
}

}  // namespace veltrix
