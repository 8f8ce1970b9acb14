#pragma once

#include <QTableWidget>

namespace rvxmod::app {

// Compact rows and a size that shows exactly the columns and `visibleRows` rows, with room for
// a vertical scroll bar when more rows come.
void makeCompactGrid(QTableWidget& grid, int visibleRows);

// The same for a grid without column headers, whose first rows serve as its headers.
void makeHeaderlessCompactGrid(QTableWidget& grid, int visibleRows);

}  // namespace rvxmod::app
