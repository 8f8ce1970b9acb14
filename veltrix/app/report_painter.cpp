/*
 * Turns the report page model into QPainter calls. Page units are hundredths of a millimetre (2540
 * per inch, and `reportPageLayout` divides by 100 to get millimetres). `paintReportPage` scales
 * the painter from units to device pixels, offsets by the margin, and dispatches each item by its
 * variant type. `paintRasterised` runs the same painting into a white image at no more than 300
 * dpi and then draws that image over the whole paper. `paintReport` loops over the pages, starting
 * a new device page between them and stopping at the first failure.
 */
#include "veltrix/app/report_painter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <variant>

#include "common/text_catalogue.h"

namespace veltrix {
namespace {

constexpr double kUnitsPerInch = 2540.0;
// The model gives text heights as cell heights; Arial's cell is about 1.15 of its em.
constexpr double kCellPerEm = 1.149;
// Rasterised pages are drawn at the device's resolution, at most this fine.
constexpr int kMaxRasterDpi = 300;

// Runs after the painter is scaled, so the pixel size is in page units. For example, a height of
// 400 gives round(400 / 1.149) = 348. The minimum of 1 covers heights that would round to 0.
QFont reportFont(int height) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, qRound(height / kCellPerEm)));
    return font;
}

QColor colourOf(const Rgb& rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

QRectF rectOf(const PageRect& rect) {
    return QRectF(rect.left, rect.top, rect.width(), rect.height());
}

// Text wider than a positive `maxWidth` is elided on the right. The anchor moves the left edge by
// the measured width: Right treats x as the right end, Centre as the middle. `item.y` is the top
// of the text, so the ascent is added to reach the baseline.
void paintText(QPainter& painter, const TextItem& item) {
    painter.setFont(reportFont(item.height));
    painter.setPen(colourOf(item.colour));
    const QFontMetricsF metrics(painter.font(), painter.device());
    QString text = QString::fromStdString(item.text);
    if (item.maxWidth > 0) text = metrics.elidedText(text, Qt::ElideRight, item.maxWidth);
    const double width = metrics.horizontalAdvance(text);
    double left = item.x;
    if (item.anchor == Anchor::Right) left -= width;
    if (item.anchor == Anchor::Centre) left -= width / 2;
    painter.drawText(QPointF(left, item.y + metrics.ascent()), text);
}

void paintFrame(QPainter& painter, const FrameItem& item) {
    // A pen width of 0 is a cosmetic pen in Qt, one device pixel wide whatever the scale.
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(item.fill ? QBrush(colourOf(*item.fill)) : QBrush(Qt::NoBrush));
    // The corner is the width of the rounding ellipse.
    painter.drawRoundedRect(rectOf(item.rect), item.corner / 2.0, item.corner / 2.0);
}

// The resolution is the device's logical dpi, capped at 300. For example, a paper width of 21000
// units at 300 dpi gives round(21000 * 300 / 2540) = 2480 pixels. The dots-per-metre settings make
// the image report that dpi, so the nested `paintReportPage` scales to image pixels.
rvx::Status paintRasterised(QPainter& painter, const ReportDocument& document, const Page& page,
                            ReportPictures& pictures) {
    const int dpi = std::min(painter.device()->logicalDpiX(), kMaxRasterDpi);
    const auto pixels = [dpi](int units) { return qRound(units * dpi / kUnitsPerInch); };
    QImage image(pixels(document.paper.width), pixels(document.paper.height), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter imagePainter(&image);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        if (rvx::Status painted = paintReportPage(imagePainter, document, page, pictures);
            !painted) {
            return painted;
        }
    }
    const QPaintDevice& device = *painter.device();
    painter.drawImage(QRectF(0, 0, document.paper.width * device.logicalDpiX() / kUnitsPerInch,
                             document.paper.height * device.logicalDpiY() / kUnitsPerInch),
                      image);
    return rvx::ok();
}

}  // namespace

// `save`/`restore` leaves the caller's painter state unchanged, also when a picture fails. The
// margin is translated after scaling, so it is in page units. A failing picture stops the page,
// and later items are not drawn.
rvx::Status paintReportPage(QPainter& painter, const ReportDocument& document, const Page& page,
                            ReportPictures& pictures) {
    const QPaintDevice& device = *painter.device();
    painter.save();
    painter.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
    painter.translate(document.geometry.margin, document.geometry.margin);
    rvx::Status status = rvx::ok();
    for (const PageItem& item : page.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) paintText(painter, *text);
        if (const auto* frame = std::get_if<FrameItem>(&item)) paintFrame(painter, *frame);
        if (const auto* picture = std::get_if<PictureItem>(&item)) {
            status = pictures.draw(painter, *picture, rectOf(picture->rect));
            if (!status) break;
        }
    }
    painter.restore();
    return status;
}

// Units divided by 100 give millimetres. The size is built upright, and the orientation comes from
// comparing width and height. For example, 29700 x 21000 becomes 210 x 297 mm in Landscape.
// FuzzyMatch lets Qt match the size to a close standard paper size.
QPageLayout reportPageLayout(const ReportDocument& document) {
    const PaperType& paper = document.paper;
    const bool wide = paper.width > paper.height;
    const QSizeF portrait(std::min(paper.width, paper.height) / 100.0,
                          std::max(paper.width, paper.height) / 100.0);
    const QPageSize size(portrait, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, wide ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

// Progress is reported before each page, numbered from 1. `newPage` is called only from the second
// page on, because the device starts on its first page. An empty document paints nothing and
// returns ok.
rvx::Status paintReport(QPainter& painter, QPagedPaintDevice& device,
                        const ReportDocument& document, ReportPictures& pictures, PaintMode mode,
                        const PageProgress& progress) {
    const int count = static_cast<int>(document.pages.size());
    for (int i = 0; i < count; ++i) {
        if (progress) progress(i + 1, count);
        if (i > 0 && !device.newPage()) {
            return rvx::fail(rvx::trText("Report", "Unable to start a new page."));
        }
        const Page& page = document.pages[static_cast<std::size_t>(i)];
        const rvx::Status painted = mode == PaintMode::Direct
                                        ? paintReportPage(painter, document, page, pictures)
                                        : paintRasterised(painter, document, page, pictures);
        if (!painted) return painted;
    }
    return rvx::ok();
}

}  // namespace veltrix
