/*
 * Keeps the job log grid with fixed header captions. The log starts with one empty row. Its
 * operations copy a cell from the row above, shift rows up on delete, and reset the log to one
 * row.
 */
#include "veltrix/project/job_log.h"

#include <algorithm>

namespace veltrix {

const std::array<const char*, JobLog::columnCount>& JobLog::headers() {
    static const std::array<const char*, columnCount> captions = {
        "Time", "Depth", "Pressure", "Temperature", "C o m m e n t s "};
    return captions;
}

JobLog::JobLog() : TextGrid(1) {}

void JobLog::copyTime(int row, int column) {
    if (!contains(row, column) || row == 0) return;
    // std::max keeps the source column at 0, so in the first column the cell straight above is
    // copied.
    const int sourceColumn = std::max(column - 1, 0);
    rows_[row][column] = rows_[row - 1][sourceColumn];
}

void JobLog::deleteRow(int row) {
    if (!contains(row, 0)) return;
    // Rows below move up one; the last row is emptied rather than removed.
    std::move(rows_.begin() + row + 1, rows_.end(), rows_.begin() + row);
    rows_.back() = Row{};
}

void JobLog::clear() {
    rows_.assign(1, Row{});
}

}  // namespace veltrix
