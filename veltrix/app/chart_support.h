#pragma once

#include "veltrix/app/qcustomplot_header.h"
#include "veltrix/app/shown_data_set.h"

#include "common/date_time.h"
#include "common/format_settings.h"
#include "veltrix/data/data_set.h"
#include "veltrix/data/nearest_point.h"

namespace veltrix {

// Series colours shared by every chart that shows the quantity.
namespace seriesColour {
inline const QColor depth{0, 128, 0};
inline const QColor speed{30, 144, 255};
inline const QColor tension{139, 69, 19};
inline const QColor pressure{0, 0, 255};
inline const QColor temperature{220, 0, 0};
inline const QColor ccl{0, 0, 0};
inline const QColor bht{255, 128, 0};
inline const QColor spinner{128, 0, 128};
}  // namespace seriesColour

// Draws a data set of (date-time, value) points on a time graph. The keys are passed as sorted
// when they are, so the graph skips its own sort; graphs thin dense data when drawing.
void showTimeData(QCPGraph& graph, const DataSet& set);
void showTimeData(QCPGraph& graph, std::span<const double> xs, std::span<const double> ys);
// Draws a data set of (value, depth) points in file order, depth down, thinned to what shows at
// the given depth resolution.
void showDepthData(QCPCurve& curve, const DataSet& set, double depthPerPixel);
// The range a set of values spans (an empty set spans nothing).
QCPRange spanOf(std::span<const double> values);

// How values of the axis map to pixels right now.
AxisScale axisScale(const QCPAxis& axis);

// Draws the data set on the graph again when it was replaced or changed since last drawn;
// answers whether it did.
bool refreshTimeGraph(QCPGraph& graph, const DataSet& set, ShownDataSet& shown);
// The point of a shown time graph nearest the mouse along time (see nearestAlongKey): the index,
// or -1. A hidden graph has none.
long pickAlongTime(const QCPGraph& graph, const DataSet& set, const ShownDataSet& shown,
                   const QPointF& mouse, PickState& state);

// A chart with the look shared by the data charts: zoom and drag, light grid, legend off.
void prepareDataChart(QCustomPlot& chart);
// A date-time axis of chart seconds, titled "Time".
void prepareTimeAxis(QCPAxis& axis);
// Colours the axis line, ticks, labels and title.
void colourAxis(QCPAxis& axis, const QColor& colour);

// Adds a series with its colour; curves keep file order, graphs keep their keys sorted.
QCPCurve* addDepthCurve(QCPAxis* across, QCPAxis* depth, const QString& name, const QColor& colour);
QCPGraph* addTimeGraph(QCPAxis* time, QCPAxis* values, const QString& name, const QColor& colour);

// A unit text of the job, as it stands.
QString unitText(const std::string& unit);

// A read-out number: thousands separators and the given decimals.
QString readoutNumber(double value, int decimals = 2);
// A read-out or grid time in the locale's date-time form, rounded to what that form shows (the
// second, or the millisecond when the long time format shows them), never cut down.
QString readoutTime(rvx::DateTime time, const rvx::FormatSettings& locale);

}  // namespace veltrix
