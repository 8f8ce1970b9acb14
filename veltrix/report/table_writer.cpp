/*
 * TableWriter places a table section row by row and keeps the next row's y between calls. A row
 * that would pass the text area's bottom first opens a new page. It then asks the heading callback
 * again, passing that row's index.
 */
#include "veltrix/report/table_writer.h"

namespace veltrix {
namespace {

// Room left between a cell and the next column.
constexpr int kCellGap = 100;

}  // namespace

TableWriter::TableWriter(PageWriter& pages, Heading heading)
    : pages_(pages), heading_(std::move(heading)) {
    pages_.startSection();
    writeHeading(0);
}

void TableWriter::writeHeading(std::size_t nextRow) {
    const TableHeading heading = heading_(nextRow);
    pages_.title(heading.title, kSectionTitleTop);
    // With kBodyHeight 333, the band runs from 1998 to 2997 below the title top, the headers sit
    // at 2331 and the first row at 3330; rows then step by 666.
    const int top = kSectionTitleTop + 5 * kBodyHeight;
    const PageRect& area = pages_.textArea();
    pages_.add(FrameItem{
        {area.left, top + kBodyHeight, area.right, top + 4 * kBodyHeight}, kFrameCorner, kSilver});
    const int headerY = top + 2 * kBodyHeight;
    for (const ColumnHeader& header : heading.headers) {
        pages_.text(pages_.textX(header.x), headerY, header.text);
    }
    y_ = headerY + 3 * kBodyHeight;
}

void TableWriter::addRow(std::size_t row, std::vector<TextItem> cells) {
    if (y_ + kBodyHeight > pages_.textArea().bottom) {
        pages_.newPage();
        writeHeading(row);
    }
    for (TextItem& cell : cells) {
        cell.y = y_;
        pages_.add(std::move(cell));
    }
    y_ += 2 * kBodyHeight;
}

TextItem gridCell(const PageWriter& pages, int x, int nextX, std::string text) {
    const int left = pages.textX(x);
    // The width is the gap to the next column less 100: x 2000 and nextX 5000 give 2900.
    const int width = nextX == 0 ? pages.widthToRightEdge(left) : nextX - x - kCellGap;
    return TextItem{left, 0, std::move(text), kBodyHeight, kBlack, Anchor::Left, width};
}

TextItem numberCell(int rightEnd, std::string text) {
    return TextItem{
        rightEnd + kNumberOverhang, 0, std::move(text), kBodyHeight, kBlack, Anchor::Right, 0};
}

}  // namespace veltrix
