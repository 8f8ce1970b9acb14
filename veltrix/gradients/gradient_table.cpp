/*
 * Ties the stop-number column to the row numbering. The public setCell skips that column, while
 * the constructor and setRowCount rewrite it through the base grid after each row-count change.
 */
#include "veltrix/gradients/gradient_table.h"

namespace veltrix {

const std::array<const char*, GradientTable::columnCount>& GradientTable::headers() {
    static const std::array<const char*, columnCount> captions = {
        "Stop", "Depth", "TVD", "Pressure", "P. Grad.", "Temperature", "T. Grad."};
    return captions;
}

GradientTable::GradientTable() : TextGrid(initialRowCount) {
    numberRows();
}

void GradientTable::setCell(int row, int column, std::string text) {
    // Writes to StopColumn are dropped silently, so clearColumn(StopColumn) also leaves the
    // numbers in place.
    if (column != StopColumn) TextGrid::setCell(row, column, std::move(text));
}

void GradientTable::setRowCount(int rows) {
    TextGrid::setRowCount(rows);
    numberRows();
}

void GradientTable::clearColumn(int column) {
    for (int row = 0; row < rowCount(); ++row) setCell(row, column, {});
}

// Row r gets "r + 1", so row 0 shows "1". It goes through TextGrid::setCell because this class's
// own setCell skips this column.
void GradientTable::numberRows() {
    for (int row = 0; row < rowCount(); ++row)
        TextGrid::setCell(row, StopColumn, std::to_string(row + 1));
}

}  // namespace veltrix
