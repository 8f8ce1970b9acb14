/*
 * Collects the report as a list of pages of drawing items. Each new page first gets its
 * decoration: the frame, then, unless it is a cover first page, the page number, the logo and,
 * from the third page on, the header lines. Sections call startSection, so they share a page only
 * when nothing has been written on it yet. `add` marks both the current page and the report as
 * written. `LineFlow` hands out line positions, and when a line would pass the text area's bottom
 * it breaks the page and repeats the section title.
 */
#include "veltrix/report/page_writer.h"

#include <cmath>

namespace veltrix {

PictureItem logoPicture(double aspect) {
    // Width follows the aspect: an aspect of 2 gives a logo twice kLogoHeight wide, rounded to the
    // nearest unit.
    const int width = static_cast<int>(std::lround(kLogoHeight * aspect));
    return {{kLogoOffset, kLogoOffset, kLogoOffset + width, kLogoOffset + kLogoHeight},
            PictureKind::Logo,
            {}};
}

PageWriter::PageWriter(PageGeometry geometry, PageDecoration decoration)
    : geometry_(geometry), textArea_(geometry.textArea()), decoration_(std::move(decoration)) {
    // The writer always holds a current page, so add and decorate can use pages_.back().
    newPage();
}

void PageWriter::startSection() {
    // An unwritten current page is reused, so consecutive empty sections leave no blank pages.
    if (pageWritten_) newPage();
}

void PageWriter::newPage() {
    pages_.emplace_back();
    pageWritten_ = false;
    // Decoration items go in directly, not through add, so a page with only its decoration still
    // counts as unwritten.
    decorate();
}

void PageWriter::decorate() {
    const PageRect page = geometry_.pageRect();
    const int number = pageNumber();
    pages_.back().items.push_back(FrameItem{page, kFrameCorner, std::nullopt});
    // A cover first page gets only its frame.
    if (number == 1 && decoration_.coverFirst) return;
    pages_.back().items.push_back(TextItem{page.right, page.bottom,
                                           "Page No. " + std::to_string(number), kBodyHeight,
                                           kBlack, Anchor::Right, 0});
    if (decoration_.logoAspect) pages_.back().items.push_back(logoPicture(*decoration_.logoAspect));
    // Pages 1 and 2 stop before the header lines.
    if (number < 3) return;
    // Half a line below the top of the frame, so the lines stay clear of it.
    int y = page.top + kBodyHeight / 2;
    for (const auto& [label, value] : decoration_.headerLines) {
        pages_.back().items.push_back(
            TextItem{kHeaderLabelEnd, y, label, kBodyHeight, kBlack, Anchor::Right, 0});
        // Labels end at kHeaderLabelEnd and values start there after " : ", cut at the text area's
        // right edge.
        pages_.back().items.push_back(TextItem{kHeaderLabelEnd, y, " : " + value, kBodyHeight,
                                               kBlack, Anchor::Left,
                                               widthToRightEdge(kHeaderLabelEnd)});
        y += kBodyHeight;
    }
}

void PageWriter::add(PageItem item) {
    pages_.back().items.push_back(std::move(item));
    pageWritten_ = true;
    written_ = true;
}

void PageWriter::text(int x, int y, std::string text, int height, Anchor anchor, int maxWidth) {
    add(TextItem{x, y, std::move(text), height, kBlack, anchor, maxWidth});
}

void PageWriter::title(const std::string& text, int y) {
    add(TextItem{geometry_.pageRect().width() / 2, y, text, kTitleHeight, kRed, Anchor::Centre, 0});
}

std::vector<Page> PageWriter::takePages() {
    // With nothing written the result is empty, even though the writer holds at least one
    // decorated page.
    if (!written_) return {};
    return std::move(pages_);
}

LineFlow::LineFlow(PageWriter& pages, int y, std::string title)
    : pages_(pages), y_(y), title_(std::move(title)) {}

int LineFlow::next() {
    // A line must end inside the text area; after a break the next line lands four body lines
    // below the repeated title.
    if (y_ + kBodyHeight > pages_.textArea().bottom) {
        pages_.newPage();
        pages_.title(title_, kSectionTitleTop);
        y_ = kSectionTitleTop + 4 * kBodyHeight;
    }
    const int y = y_;
    y_ += kBodyHeight;
    return y;
}

}  // namespace veltrix
