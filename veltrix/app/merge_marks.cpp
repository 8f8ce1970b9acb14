/*
 * Draws a mark over the merge chart for each picked run point on the depth series and for each
 * gauge event mark, but only once the job is merged. Nothing is cached: each `draw` reads the
 * job's selection and event marks afresh. `markedPoint` turns a data index into pixels, or gives
 * nothing for a hidden graph or an index outside its set. `drawMark` then paints the line down and
 * the badge below it.
 */
#include "veltrix/app/merge_marks.h"

#include "common/text_catalogue.h"
#include "veltrix/app/date_time_conversion.h"
#include "veltrix/app/merge_chart.h"
#include "veltrix/merge/merge_series.h"

namespace veltrix {
namespace {

// Pixels from the marked point down to the top of the badge.
constexpr double kLineLength = 10;
// Pixels between the label text and the badge edge on every side.
constexpr double kPadding = 2;

enum class Badge { Circle, Box };

// The marked point of a shown series in pixels; nothing for a hidden series or an index the
// series does not hold.
std::optional<QPointF> markedPoint(const QCPGraph& graph, const DataSet& set, int index) {
    // The negative test must come before the cast, since a negative int cast to size_t wraps to a
    // huge value.
    if (!graph.visible() || index < 0 || static_cast<std::size_t>(index) >= set.size()) {
        return std::nullopt;
    }
    const auto at = static_cast<std::size_t>(index);
    // The key axis is mapped from chart seconds, so the set's date-time is converted before
    // `coordToPixel`.
    return QPointF(graph.keyAxis()->coordToPixel(chartSecondsFromDateTime(set.x(at))),
                   graph.valueAxis()->coordToPixel(set.y(at)));
}

void drawMark(QCPPainter& painter, QPointF point, const QString& label, Badge badge) {
    // Pixel y grows downward, so adding to y puts the badge below the point.
    const QPointF lineEnd = point + QPointF(0, kLineLength);
    painter.setPen(QPen(Qt::black));
    painter.drawLine(point, lineEnd);
    const QSizeF textSize = painter.fontMetrics().size(Qt::TextSingleLine, label);
    // For example, a 10×14 text gives a 14×18 box; a circle takes the longer side, 18×18, so the
    // ellipse is round and still holds the text.
    QSizeF badgeSize = textSize + QSizeF(2 * kPadding, 2 * kPadding);
    if (badge == Badge::Circle) {
        const double side = std::max(badgeSize.width(), badgeSize.height());
        badgeSize = QSizeF(side, side);
    }
    // The badge hangs from the line end, centred on it horizontally.
    const QRectF area(lineEnd.x() - badgeSize.width() / 2, lineEnd.y(), badgeSize.width(),
                      badgeSize.height());
    if (badge == Badge::Circle) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(area);
    } else {
        painter.setBrush(QColor(255, 255, 200));
        painter.drawRect(area);
    }
    // The text is drawn after the fill so it lies on top of the badge background.
    painter.drawText(area, Qt::AlignCenter, label);
}

}  // namespace

MergeMarks::MergeMarks(MergeChart& chart, const Job& job)
    : QCPLayerable(&chart, QStringLiteral("overlay")), chart_(chart), job_(job) {}

void MergeMarks::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    applyAntialiasingHint(painter, true, QCP::aeItems);
}

// Marks are clipped to the plot's first axis rect, so a badge near an edge is cut off rather than
// drawn over the axes.
QRect MergeMarks::clipRect() const {
    return mParentPlot->axisRect()->rect();
}

void MergeMarks::draw(QCPPainter* painter) {
    // Before a merge there are no run points or event marks to show.
    if (!job_.flags.merged) return;
    const MergeSeries series = mergeSeriesOf(job_.data);
    const MergeSelection& selection = job_.selection;
    const QCPGraph& depth = chart_.graph(MergeChart::Depth_m);
    // The state tells a picked first depth point (index 0) from none.
    const std::array<std::pair<int, bool>, 2> runPoints{
        {{selection.SelRunXY1, selection.state >= MergeSelection::kStartPicked},
         {selection.SelRunXY2, selection.state >= MergeSelection::kRunDefined}}};
    // Run points are numbered 1 and 2 by their position in `runPoints`, not by the order in which
    // they were picked.
    for (std::size_t n = 0; n < runPoints.size(); ++n) {
        if (!runPoints[n].second) continue;
        // Both run points are indices into the depth series, so both are placed on the depth
        // graph.
        if (const auto point = markedPoint(depth, series.Depth_m, runPoints[n].first)) {
            drawMark(*painter, *point, QString::number(n + 1), Badge::Circle);
        }
    }
    const EventMarks& marks = job_.eventMarks;
    struct EventMark {
        MergeChart::Series graph;
        const DataSet& set;
        int index;
        const char* name;
    };
    // The temperature mark reuses the pressure mark's index, and the RTD mark reuses the CCL
    // mark's index; each is still looked up in its own set and graph.
    for (const EventMark& mark :
         {EventMark{MergeChart::Pressure_m, series.Pressure_m, marks.SelPressure, "Pressure"},
          EventMark{MergeChart::Temp_m, series.Temp_m, marks.SelPressure, "Temp"},
          EventMark{MergeChart::CCL_m, series.CCL_m, marks.SelCCL, "CCL"},
          EventMark{MergeChart::RTD_m, series.RTD_m, marks.SelCCL, "RTD"},
          EventMark{MergeChart::Spinner_m, series.Spinner_m, marks.SelSpinner, "Spinner"}}) {
        if (const auto point = markedPoint(chart_.graph(mark.graph), mark.set, mark.index)) {
            // The series name is translated through the "Charts" catalogue before it is drawn.
            drawMark(*painter, *point, QString::fromStdString(rvx::trText("Charts", mark.name)),
                     Badge::Box);
        }
    }
}

}  // namespace veltrix
