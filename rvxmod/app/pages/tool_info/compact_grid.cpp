/*
 * Sizes a QTableWidget to fit exactly its columns and a given number of fixed-height rows, keeping
 * width for a vertical scroll bar that appears only when rows overflow.
 */
#include "rvxmod/app/pages/tool_info/compact_grid.h"

#include <QHeaderView>
#include <QScrollBar>

namespace rvxmod::app {
namespace {
constexpr int kRowHeight = 20;
}

void makeCompactGrid(QTableWidget& grid, int visibleRows) {
    grid.verticalHeader()->hide();
    grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid.verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // frameWidth is one side; both sides add to each dimension.
    const int frame = 2 * grid.frameWidth();
    // Uses the header's current total column length, so column widths must be set first; five
    // columns of 90, 68, 87, 107 and 76 give 428 plus frame and scroll bar.
    grid.setFixedWidth(grid.horizontalHeader()->length() + frame +
                       grid.verticalScrollBar()->sizeHint().width());
    grid.setFixedHeight(grid.horizontalHeader()->sizeHint().height() + visibleRows * kRowHeight +
                        frame);
}

void makeHeaderlessCompactGrid(QTableWidget& grid, int visibleRows) {
    grid.horizontalHeader()->hide();
    makeCompactGrid(grid, visibleRows);
    // The height set above includes the header's size hint, which is taken off again.
    grid.setFixedHeight(grid.height() - grid.horizontalHeader()->sizeHint().height());
}

}  // namespace rvxmod::app
