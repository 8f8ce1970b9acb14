#pragma once

#include <array>

#include "veltrix/data/text_grid.h"

namespace veltrix {

// The job log typed by the engineer for the report: one row per event with its time, depth,
// pressure, temperature and a comment. Cells are free text.
class JobLog : public TextGrid<5> {
public:
    enum Column { TimeColumn, DepthColumn, PressureColumn, TemperatureColumn, CommentsColumn };

    // Column captions of the header row.
    static const std::array<const char*, columnCount>& headers();

    // A new log holds one empty row.
    JobLog();

    // Copies into the cell the text one row up and one column to the left (in the first column:
    // the cell above). The first row has nothing above it and stays as it is.
    void copyTime(int row, int column);
    // Every row from `row` down takes the cells of the row below; the last row becomes empty, so
    // the row count stays.
    void deleteRow(int row);
    // Back to one empty row.
    void clear();
};

}  // namespace veltrix
