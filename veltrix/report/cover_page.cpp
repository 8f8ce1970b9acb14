/*
 * Writes the report's cover page. It places an optional logo, then a decorative picture with the
 * main caption near the bottom right. The well name follows, centred in red, then up to four
 * well-info rows as label and value pairs. A last row gives the test date: the well info's own
 * test-date row when it has one, otherwise the latest of the job's data start times as day, full
 * month name and year. It starts its own section, so it opens a new page only when the current one
 * already has content.
 */
#include <algorithm>
#include <optional>

#include "common/date_format.h"
#include "veltrix/report/report_sections.h"

namespace veltrix {
namespace {

constexpr int kWellNameTop = 6000;
constexpr int kLabelX = 2000;
constexpr int kValueX = 10000;
constexpr int kWellNameRow = 7;
constexpr int kListedRows = 4;

// The decorative picture stands with its left edge at 90 % of the page width and its top at
// 75 % of its height, as wide as the text area leaves it; the caption goes right under it.
void writeDecoration(PageWriter& pages, const std::string& caption) {
    const PageRect page = pages.geometry().pageRect();
    const int left = page.width() * 9 / 10;
    const int top = page.height() * 3 / 4;
    // When the text area's right edge lies left of the picture's left edge, side clamps to 0 and
    // the picture gets no size.
    const int side = std::max(pages.textArea().right - left, 0);
    pages.add(PictureItem{{left, top, left + side, top + side}, PictureKind::Cover, {}});
    // The caption's right end lines up with the picture's right edge, half a body line below its
    // bottom.
    pages.text(left + side, top + side + kBodyHeight / 2, caption, kBodyHeight, Anchor::Right);
}

void writeRow(PageWriter& pages, int y, const std::string& label, const std::string& value) {
    pages.text(pages.textX(kLabelX), y, label, kCoverRowHeight);
    const int valueX = pages.textX(kValueX);
    // The value follows ": " and is cut to fit between its column and the right edge of the text
    // area.
    pages.text(valueX, y, ": " + value, kCoverRowHeight, Anchor::Left,
               pages.widthToRightEdge(valueX));
}

}  // namespace

void writeCoverPage(PageWriter& pages, const ReportInput& input) {
    pages.startSection();
    const WellInfo& info = input.wellInfo;
    if (input.logoAspect) pages.add(logoPicture(*input.logoAspect));
    writeDecoration(pages, input.mainCaption);
    // Row 7 holds the well name, so that title appears only when the grid has at least eight rows.
    if (info.rowCount() > kWellNameRow) {
        pages.add(TextItem{pages.geometry().pageRect().width() / 2, kWellNameTop,
                           info.cell(kWellNameRow, WellInfo::ValueColumn), kTitleHeight, kRed,
                           Anchor::Centre, 0});
    }
    // The listed rows start four row heights below the well name's top.
    int y = kWellNameTop + 4 * kCoverRowHeight;
    // The first four rows at most, fewer when the grid has fewer.
    for (int row = 0; row < std::min(kListedRows, info.rowCount()); ++row) {
        writeRow(pages, y, info.cell(row, WellInfo::LabelColumn),
                 info.cell(row, WellInfo::ValueColumn));
        y += kCoverRowHeight;
    }
    if (const std::optional<int> row = info.testDateRow()) {
        writeRow(pages, y, info.cell(*row, WellInfo::LabelColumn),
                 info.cell(*row, WellInfo::ValueColumn));
        // A test-date row in the grid replaces the computed date.
        return;
    }
    const JobStartTimes& starts = input.job.starts;
    // The computed date is the latest of the four data start times.
    const rvx::DateTime latest =
        std::max({starts.depthFile, starts.pressureFile, starts.ccl, starts.spinner});
    writeRow(pages, y,
             "Test Date: ", rvx::formatDateTime("dd-mmmm-yyyy", latest, input.job.locale));
}

}  // namespace veltrix
