#pragma once

#include <array>
#include <string>

#include "veltrix/data/text_grid.h"

namespace veltrix {

// The most stops a job keeps: the stop index list and the project file hold 50.
inline constexpr int kMaxStops = 50;

// The gradient table: one row per stop, row r holding stop r + 1, its number in the first column.
// Numbers are texts as written (fixed decimals with the locale separator) or as typed.
class GradientTable : private TextGrid<7> {
public:
    enum Column {
        StopColumn,
        DepthColumn,
        TvdColumn,
        PressureColumn,
        PressureGradientColumn,
        TemperatureColumn,
        TemperatureGradientColumn
    };
    // 49 stop rows under the header: the table a job starts with.
    static constexpr int initialRowCount = 49;

    using TextGrid::cell;
    using TextGrid::columnCount;
    using TextGrid::contains;
    using TextGrid::rowCount;

    static const std::array<const char*, columnCount>& headers();

    GradientTable();

    // The stop number column is the row numbering and keeps its text.
    void setCell(int row, int column, std::string text);
    // Rows beyond the count are dropped; new rows are empty and numbered.
    void setRowCount(int rows);
    void clearColumn(int column);

    friend bool operator==(const GradientTable&, const GradientTable&) = default;

private:
    void numberRows();
};

}  // namespace veltrix
