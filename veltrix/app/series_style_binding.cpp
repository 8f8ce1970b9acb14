/*
 * Moves the look of named chart series between the window's charts and a project's SeriesStyles.
 * Each StyledSeries value indexes kPlaces to get a chart object name and a plottable name, and
 * findSeries looks both up at call time. Charts and series must therefore carry exactly these
 * names, such as "Chart5" with "MergeSeries1". gatherSeriesStyles reads visibility, colour, pen
 * width and axis title into the matching slot. applySeriesStyles writes changes back one by one
 * and then recolours the merge chart's temperature axis labels.
 */
#include "veltrix/app/series_style_binding.h"

#include <array>

#include "veltrix/app/chart_support.h"
#include "veltrix/app/data_chart.h"

namespace veltrix {
namespace {

// The chart's object name and the plottable's name, both matched exactly.
struct SeriesPlace {
    const char* chart;
    const char* series;
};

// Where each styled series lives, in the order of StyledSeries.
constexpr std::array<SeriesPlace, kStyledSeriesCount> kPlaces{{
    {"Chart1", "Speed"},          {"Chart1", "Tension"},       {"Chart2", "Depth"},
    {"Chart2", "Speed_b"},        {"Chart2", "Tension_b"},     {"Chart3", "Pressure"},
    {"Chart3", "Temperature"},    {"CCL_Chart", "CCL"},        {"CCL_Chart", "BHT"},
    {"Spinner_chart", "Spinner"}, {"GradiChart", "GradPress"}, {"GradiChart", "GradTemp"},
    {"Chart4", "Depth_m"},        {"Chart4", "Speed_m"},       {"Chart4", "Tension_m"},
    {"Chart4", "Pressure_m"},     {"Chart4", "Temp_m"},        {"Chart4", "CCL_m"},
    {"Chart4", "RTD_m"},          {"Chart4", "Spinner_m"},     {"Chart5", "MergeSeries1"},
    {"Chart5", "MergeSeries2"},   {"Chart5", "MergeSeries3"},  {"Chart5", "MergeSeries4"},
    {"Chart5", "MergeSeries5"},   {"Chart5", "MergeSeries6"},  {"Chart5", "MergeSeries7"},
    {"Chart5", "MergeSeries8"},
}};

// Returns null when the chart is absent or has no plottable of that name. The first plottable with
// a matching name wins.
QCPAbstractPlottable* findSeries(const QWidget& window, StyledSeries series) {
    const SeriesPlace& place = kPlaces[static_cast<std::size_t>(series)];
    // findChild searches all descendants of the window, not only its direct children.
    auto* chart = window.findChild<QCustomPlot*>(QString::fromLatin1(place.chart));
    if (!chart) return nullptr;
    for (int i = 0; i < chart->plottableCount(); ++i) {
        if (chart->plottable(i)->name() == QLatin1String(place.series)) return chart->plottable(i);
    }
    return nullptr;
}

// Colours are kept as the platform value 0x00BBGGRR.
std::int32_t storedColour(const QColor& colour) {
    // For example, QColor(255, 128, 0) is stored as 0x000080FF, which is 33023.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QColor colourOf(int stored) {
    // The inverse of storedColour, ignoring bits above blue: 33023 gives red 255, green 128 and
    // blue 0.
    return QColor(stored & 0xFF, (stored >> 8) & 0xFF, (stored >> 16) & 0xFF);
}

void apply(QCPAbstractPlottable& series, const StyleChange& change) {
    // The own axis is fetched for every change, but only the Color and Title cases use it.
    QCPAxis* axis = DataChart::ownAxis(series);
    QPen pen = series.pen();
    switch (change.attribute) {
        case StyleAttribute::Active:
            series.setVisible(change.active);
            return;
        case StyleAttribute::Color:
            // For colour changes, number carries the stored 0x00BBGGRR value.
            pen.setColor(colourOf(change.number));
            series.setPen(pen);
            // The series' own axis takes the same colour, so the axis can be matched to its curve.
            colourAxis(*axis, pen.color());
            return;
        case StyleAttribute::LineWidth:
            // For width changes, number carries the pen width.
            pen.setWidth(change.number);
            series.setPen(pen);
            return;
        case StyleAttribute::Title:
            axis->setLabel(QString::fromStdString(change.title));
            return;
    }
}

// The merge chart's temperature axis serves two series: its labels follow the one shown.
void colourMergeTemperatureAxis(const QWidget& window) {
    QCPAbstractPlottable* temperature = findSeries(window, StyledSeries::Temp_m);
    QCPAbstractPlottable* rtd = findSeries(window, StyledSeries::RTD_m);
    if (!temperature || !rtd) return;
    // Temp_m and RTD_m share one value axis. The labels take the temperature colour while that
    // series is visible, and the RTD colour otherwise, even when RTD is hidden too. If either
    // series is missing, nothing changes.
    const QCPAbstractPlottable* shown = temperature->visible() ? temperature : rtd;
    temperature->valueAxis()->setTickLabelColor(shown->pen().color());
}

}  // namespace

SeriesStyles gatherSeriesStyles(const QWidget& window) {
    SeriesStyles styles;
    // Slots for series not found keep whatever SeriesStyles holds by default.
    for (int i = 0; i < kStyledSeriesCount; ++i) {
        QCPAbstractPlottable* series = findSeries(window, static_cast<StyledSeries>(i));
        if (!series) continue;
        styles[static_cast<std::size_t>(i)] = {
            series->visible(), storedColour(series->pen().color()), series->pen().width(),
            DataChart::ownAxis(*series)->label().toStdString()};
    }
    return styles;
}

void applySeriesStyles(QWidget& window, const std::vector<StyleChange>& changes) {
    // Changes apply in order, so a later change to the same attribute overrides an earlier one.
    // Changes for series not in the window are dropped.
    for (const StyleChange& change : changes) {
        if (QCPAbstractPlottable* series = findSeries(window, change.series))
            apply(*series, change);
    }
    // This runs after all changes so that it sees the final visibility and colours.
    colourMergeTemperatureAxis(window);
}

}  // namespace veltrix
