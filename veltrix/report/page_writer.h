#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "veltrix/report/page_model.h"
#include "veltrix/report/report_metrics.h"

namespace veltrix {

// What every page carries besides its sections.
struct PageDecoration {
    // The first page is a cover: it draws its own logo and has no number.
    bool coverFirst = false;
    // Width over height of the logo drawn at the top left of every page; none without a logo.
    std::optional<double> logoAspect;
    // From the third page on, these lines (label, value) at the top right.
    std::vector<std::pair<std::string, std::string>> headerLines;
};

// The logo at the top left of a page, 69 screen pixels high with its width in proportion.
PictureItem logoPicture(double aspect);

// Where a section's title goes and its first line below it.
inline constexpr int kSectionTitleTop = 3000;

// Writes the report page by page: every new page gets its frame, number, logo and header lines;
// sections ask for a fresh page unless nothing was written on the current one.
class PageWriter {
public:
    PageWriter(PageGeometry geometry, PageDecoration decoration);

    const PageGeometry& geometry() const { return geometry_; }
    const PageRect& textArea() const { return textArea_; }
    // The page x of a position measured from the left edge of the text area.
    int textX(int x) const { return textArea_.left + x; }
    // Number of the current page, from 1.
    int pageNumber() const { return static_cast<int>(pages_.size()); }

    // A section starts on a new page unless nothing has been written on the current one yet.
    void startSection();
    void newPage();

    void add(PageItem item);
    void text(int x, int y, std::string text, int height = kBodyHeight,
              Anchor anchor = Anchor::Left, int maxWidth = 0);
    // A section title: 500 taller than the body, red, centred on the page width.
    void title(const std::string& text, int y);
    // The left-anchored text may run to the right edge of the text area, no further.
    int widthToRightEdge(int pageX) const { return textArea_.right - pageX; }

    // The pages written; none when no section wrote anything.
    std::vector<Page> takePages();

private:
    void decorate();

    PageGeometry geometry_;
    PageRect textArea_;
    PageDecoration decoration_;
    std::vector<Page> pages_;
    // Something was written on the current page, or on any page.
    bool pageWritten_ = false;
    bool written_ = false;
};

// Body lines placed one below the other that go on over as many pages as they need: a line that
// would end below the text area starts a new page, which repeats the section's title and goes on
// four lines below it.
class LineFlow {
public:
    LineFlow(PageWriter& pages, int y, std::string title);

    // The y of the next line, breaking the page first when the line would not fit.
    int next();
    void skip(int lines) { y_ += lines * kBodyHeight; }

private:
    PageWriter& pages_;
    int y_;
    std::string title_;
};

}  // namespace veltrix
