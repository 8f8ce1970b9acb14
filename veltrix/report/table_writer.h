#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "veltrix/report/page_writer.h"

namespace veltrix {

// A column header: its text at x, measured from the left edge of the text area.
struct ColumnHeader {
    int x = 0;
    std::string text;
};

// A table's title and the headers to show above a given row (a column may have ended by then).
struct TableHeading {
    std::string title;
    std::vector<ColumnHeader> headers;
};

// Writes a table section: its title, a silver header band with the column headers, then rows two
// lines apart. A row that would end below the text area starts a continuation page, which repeats
// the title and the headers.
class TableWriter {
public:
    using Heading = std::function<TableHeading(std::size_t nextRow)>;

    // Starts the section and writes its heading.
    TableWriter(PageWriter& pages, Heading heading);

    // Places the row's cells (their x, anchor, text and width; y is set here). `row` counts the
    // rows of the table, for the headers of a continuation page.
    void addRow(std::size_t row, std::vector<TextItem> cells);

private:
    void writeHeading(std::size_t nextRow);

    PageWriter& pages_;
    Heading heading_;
    int y_ = 0;
};

// A cell at x from the left edge of the text area, cut to end before `nextX` (0: the right edge
// of the text area).
TextItem gridCell(const PageWriter& pages, int x, int nextX, std::string text);

// A number right-aligned to end at `rightEnd` plus the width of "99,999.99", measured from the
// left edge of the page.
TextItem numberCell(int rightEnd, std::string text);

}  // namespace veltrix
