#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "veltrix/report/paper_types.h"

namespace veltrix {

// The report as pages of drawing items, in page units of hundredths of a millimetre with the y
// coordinate growing downward. The origin is the top left corner of the page rectangle (the
// paper less its margins). Painting it (preview, printer, PDF) is the windows' part.

struct PageRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    PageRect inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
    friend bool operator==(const PageRect&, const PageRect&) = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kSilver{192, 192, 192};

// Which point of the text x names: its left end, its right end or its middle.
enum class Anchor { Left, Right, Centre };

// One line of text; y is the top of the text. The height is the font's cell height (the line
// it fills). A text wider than a non-zero maxWidth is shortened to fit, ending in an ellipsis.
struct TextItem {
    int x = 0;
    int y = 0;
    std::string text;
    int height = 0;
    Rgb colour = kBlack;
    Anchor anchor = Anchor::Left;
    int maxWidth = 0;
    friend bool operator==(const TextItem&, const TextItem&) = default;
};

// A rounded rectangle: a thin black outline, filled when a fill colour is given.
struct FrameItem {
    PageRect rect;
    int corner = 0;
    std::optional<Rgb> fill;
    friend bool operator==(const FrameItem&, const FrameItem&) = default;
};

enum class PictureKind {
    Logo,   // the company logo picked by the user
    Cover,  // the decorative picture of the cover page
    Chart   // a chart picture file
};

// A picture stretched into its rectangle; chart pictures name their file.
struct PictureItem {
    PageRect rect;
    PictureKind kind = PictureKind::Chart;
    std::string path;
    friend bool operator==(const PictureItem&, const PictureItem&) = default;
};

using PageItem = std::variant<TextItem, FrameItem, PictureItem>;

struct Page {
    std::vector<PageItem> items;
};

// The paper and its margins. The page rectangle is the paper less the margins; the text area is
// the page rectangle inset by 100 on every side.
struct PageGeometry {
    int paperWidth = 0;
    int paperHeight = 0;
    int margin = 0;

    PageRect pageRect() const { return {0, 0, paperWidth - 2 * margin, paperHeight - 2 * margin}; }
    PageRect textArea() const { return pageRect().inset(100); }
};

// The margins the report leaves around its page rectangle: room for the page number below the
// frame, and inside what printers can print.
inline constexpr int kReportMargin = 1000;

PageGeometry geometryOf(const PaperType& paper);

struct ReportDocument {
    PaperType paper;
    PageGeometry geometry;
    std::vector<Page> pages;
};

}  // namespace veltrix
