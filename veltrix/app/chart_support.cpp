/*
 * Helpers that put job data sets on QCustomPlot series, give the data charts their shared look,
 * and format read-out texts. Time series go through showTimeData, which converts each date-time to
 * chart seconds. refreshTimeGraph redraws only when ShownDataSet reports a change, and records
 * whether the keys are sorted so that pickAlongTime can pass it on to nearestAlongKey. Depth
 * curves are thinned by pointsWorthDrawing and keep file order through their index keys.
 */
#include "veltrix/app/chart_support.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

#include "common/date_format.h"
#include "common/text_catalogue.h"
#include "veltrix/app/curve_thinning.h"
#include "veltrix/app/date_time_conversion.h"

namespace veltrix {

void showTimeData(QCPGraph& graph, const DataSet& set) {
    showTimeData(graph, set.xs(), set.ys());
}

void showTimeData(QCPGraph& graph, std::span<const double> xs, std::span<const double> ys) {
    // Only the pairs that both spans hold are drawn; the extra values of a longer span are
    // dropped.
    const std::size_t count = std::min(xs.size(), ys.size());
    QVector<QCPGraphData> points(static_cast<qsizetype>(count));
    for (std::size_t i = 0; i < count; ++i) {
        points[static_cast<qsizetype>(i)] = {chartSecondsFromDateTime(xs[i]), ys[i]};
    }
    // Declaring the data sorted lets QCustomPlot skip its own sort; the test covers only the first
    // count keys, the ones drawn.
    graph.data()->set(points, std::is_sorted(xs.begin(), xs.begin() + static_cast<long>(count)));
}

void showDepthData(QCPCurve& curve, const DataSet& set, double depthPerPixel) {
    // Depth (ys) is passed first and the value second; the answer is the indices of the points to
    // keep.
    const std::vector<std::size_t> drawn = pointsWorthDrawing(set.ys(), set.xs(), depthPerPixel);
    QVector<QCPCurveData> points;
    points.reserve(static_cast<qsizetype>(drawn.size()));
    // Each point's key t is its index in the data set; passing sorted as true below relies on
    // those indices coming back in ascending order.
    for (const std::size_t i : drawn) points.append({static_cast<double>(i), set.x(i), set.y(i)});
    curve.data()->set(points, true);
}

QCPRange spanOf(std::span<const double> values) {
    // An empty span gives a default range instead of dereferencing end iterators.
    if (values.empty()) return {};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {*low, *high};
}

AxisScale axisScale(const QCPAxis& axis) {
    // The scale is the pixel of value 0 and the pixels per unit: an axis with 0 at pixel 400 and 1
    // at pixel 390 gives {400, -10}.
    const double zero = axis.coordToPixel(0.0);
    return {zero, axis.coordToPixel(1.0) - zero};
}

bool refreshTimeGraph(QCPGraph& graph, const DataSet& set, ShownDataSet& shown) {
    // On false nothing was redrawn, so the caller can skip its replot.
    if (!shown.update(set)) return false;
    showTimeData(graph, set);
    // Sortedness is recorded over all keys so that picking knows whether it may search in key
    // order.
    shown.setKeysSorted(std::is_sorted(set.xs().begin(), set.xs().end()));
    return true;
}

long pickAlongTime(const QCPGraph& graph, const DataSet& set, const ShownDataSet& shown,
                   const QPointF& mouse, PickState& state) {
    if (!graph.visible()) return -1;
    // The mouse x is turned from chart seconds back into a date-time so it matches the set's keys,
    // while y stays in pixels and is compared through the value axis scale.
    const PickQuery query{dateTimeFromChartSeconds(graph.keyAxis()->pixelToCoord(mouse.x())),
                          mouse.y(), axisScale(*graph.valueAxis()), PickedIndex::PointBefore};
    return nearestAlongKey(set.xs(), set.ys(), shown.keysSorted(), query, state);
}

void prepareDataChart(QCustomPlot& chart) {
    // Dragging pans and the wheel zooms the axis ranges; antialiasing is off while dragging so
    // redraws stay quick.
    chart.setInteractions(QCP::iRangeDrag | QCP::iRangeZoom);
    chart.setNoAntialiasingOnDrag(true);
    chart.setBackground(Qt::white);
    for (QCPAxis* axis : chart.axisRect()->axes()) {
        // Pen width 0 is a cosmetic line, one pixel wide at any zoom.
        axis->grid()->setPen(QPen(QColor(220, 220, 220), 0, Qt::DotLine));
    }
}

void prepareTimeAxis(QCPAxis& axis) {
    auto ticker = QSharedPointer<QCPAxisTickerDateTime>::create();
    ticker->setDateTimeFormat(QStringLiteral("hh:mm:ss\ndd/MM/yy"));
    // Ticks are read as UTC so they show the stored time without a zone shift.
    ticker->setDateTimeSpec(Qt::UTC);
    axis.setTicker(ticker);
    axis.setLabel(QString::fromStdString(rvx::trText("Charts", "Time")));
}

void colourAxis(QCPAxis& axis, const QColor& colour) {
    const QPen pen(colour);
    axis.setBasePen(pen);
    axis.setTickPen(pen);
    axis.setSubTickPen(pen);
    axis.setTickLabelColor(colour);
    axis.setLabelColor(colour);
}

QCPCurve* addDepthCurve(QCPAxis* across, QCPAxis* depth, const QString& name,
                        const QColor& colour) {
    // The QCPCurve constructor registers the curve with the axes' plot, which then owns it.
    auto* curve = new QCPCurve(across, depth);
    curve->setName(name);
    curve->setPen(QPen(colour));
    return curve;
}

QCPGraph* addTimeGraph(QCPAxis* time, QCPAxis* values, const QString& name, const QColor& colour) {
    QCPGraph* graph = time->parentPlot()->addGraph(time, values);
    graph->setName(name);
    graph->setPen(QPen(colour));
    // Adaptive sampling thins points that fall into the same pixel column.
    graph->setAdaptiveSampling(true);
    return graph;
}

QString unitText(const std::string& unit) {
    return QString::fromStdString(unit);
}

QString readoutNumber(double value, int decimals) {
    // The default QLocale gives the separators here, not the job's format settings: 1234.5 with 2
    // decimals shows as 1,234.50 in an English locale.
    return QLocale().toString(value, 'f', decimals);
}

QString readoutTime(rvx::DateTime time, const rvx::FormatSettings& locale) {
    // Times kept as hours with five decimals fall a few milliseconds either side of the second:
    // cut down, one second would show twice and the next not at all. The date-time text already
    // rounds to the millisecond.
    const bool showsMilliseconds = locale.longTimeFormat.find_first_of("zZ") != std::string::npos;
    constexpr double secondsPerDay = 86'400.0;
    const rvx::DateTime shown =
        showsMilliseconds ? time : std::round(time * secondsPerDay) / secondsPerDay;
    return QString::fromStdString(rvx::formatDateTime("", shown, locale));
}

}  // namespace veltrix
