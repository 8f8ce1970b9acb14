/*
 * Draws the job's merged data sets on one time axis, each on its own value axis, and turns mouse
 * moves and releases into read-outs, hints and picked points. kLooks drives both construction and
 * the read-out: each row ties a series to its MergeSeries member, its axis, colour, caption and
 * unit. showJob rebuilds series_ from the job only after a merge and redraws the series whose data
 * changed. showMerged sets which series are visible and lays out the axes. nearestPoint serves
 * both the read-out and the release handler and searches visible graphs only.
 */
#include "veltrix/app/merge_chart.h"

#include "common/fixed_text.h"
#include "common/text_catalogue.h"
#include "veltrix/app/chart_support.h"
#include "veltrix/app/date_time_conversion.h"
#include "veltrix/app/merge_marks.h"

namespace veltrix {
namespace {

// Same lookup as elsewhere, in the "Charts" context of the text catalogue.
QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Charts", english));
}

// data and unit are member pointers, read through series_ and job().units.
struct SeriesLook {
    const char* name;
    DataSet MergeSeries::*data;
    MergeAxis axis;
    QColor colour;
    // Read-out: caption, value, then a blank and the job's unit or else a fixed suffix.
    const char* caption;
    // Each row of kLooks sets either unit or suffix, never both; a null unit means the suffix is
    // used.
    std::string JobUnits::*unit;
    const char* suffix;
};

// Rows are indexed by Series values, so their order must follow the enum. RTD shares the
// temperature axis.
const std::array<SeriesLook, MergeChart::kSeriesCount> kLooks{{
    {"Depth_m", &MergeSeries::Depth_m, DepthAxis, seriesColour::depth, "Depth: ", &JobUnits::depth,
     nullptr},
    {"Speed_m", &MergeSeries::Speed_m, SpeedAxis, seriesColour::speed, "Speed: ", &JobUnits::speed,
     nullptr},
    {"Tension_m", &MergeSeries::Tension_m, TensionAxis, seriesColour::tension,
     "Tension: ", &JobUnits::tension, nullptr},
    {"Pressure_m", &MergeSeries::Pressure_m, PressureAxis, Qt::blue,
     "Pressure: ", &JobUnits::pressure, nullptr},
    {"Temp_m", &MergeSeries::Temp_m, TemperatureAxis, Qt::red,
     "Temperature: ", &JobUnits::temperature, nullptr},
    {"CCL_m", &MergeSeries::CCL_m, CclAxis, Qt::black, "CCL: ", nullptr, " counts"},
    {"RTD_m", &MergeSeries::RTD_m, TemperatureAxis, QColor(255, 165, 0),
     "RTD: ", &JobUnits::temperature, nullptr},
    {"Spinner_m", &MergeSeries::Spinner_m, SpinnerAxis, QColor(128, 0, 128), "Spinner: ", nullptr,
     " rev/sec"},
}};

// The CCL axis range "&Merge all" fixes when there is CCL data.
constexpr double kCclAxisLimit = 5'000'000.0;

}  // namespace

MergeChart::MergeChart(const Job& job, QWidget* parent) : DataChart(job, parent) {
    setObjectName(QStringLiteral("Chart4"));
    // The default yAxis is hidden, and each series gets an axis from createMergeAxes. Graphs are
    // made in kLooks order, so graphs_[i] belongs to Series i. Labels with units are set in
    // showJob.
    prepareDataChart(*this);
    prepareTimeAxis(*xAxis);
    yAxis->setVisible(false);
    axes_ = createMergeAxes(*axisRect());
    for (int i = 0; i < kSeriesCount; ++i) {
        const SeriesLook& look = kLooks[static_cast<std::size_t>(i)];
        graphs_[static_cast<std::size_t>(i)] =
            addTimeGraph(xAxis, axes_[look.axis], QString::fromLatin1(look.name), look.colour);
    }
    colourAxis(*axes_[DepthAxis], seriesColour::depth);
    colourAxis(*axes_[SpeedAxis], seriesColour::speed);
    colourAxis(*axes_[TensionAxis], seriesColour::tension);
    axes_[CclAxis]->setLabel(text("CCL (counts)"));
    axes_[SpinnerAxis]->setLabel(text("Spinner (rev/sec)"));
    new MergeMarks(*this, job);
}

const DataSet& MergeChart::dataSetOf(Series series) const {
    // Applies the row's member pointer to series_.
    return series_.*kLooks[series].data;
}

void MergeChart::showJob() {
    // Before a merge, series_ is reset to an empty MergeSeries, and each series is compared
    // against the sets of that empty value.
    series_ = job().flags.merged ? mergeSeriesOf(job().data) : MergeSeries{};
    for (int i = 0; i < kSeriesCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const DataSet& set = dataSetOf(static_cast<Series>(i));
        // Series whose set update reports unchanged are not redrawn.
        if (!shown_[at].update(set)) continue;
        showTimeData(*graphs_[at], set);
        // Sortedness of the keys is recorded for nearestAlongKey in nearestPoint.
        shown_[at].setKeysSorted(std::is_sorted(set.xs().begin(), set.xs().end()));
    }
    const JobUnits& units = job().units;
    // The depth label gets the trimmed unit without parentheses, unlike the other labels.
    axes_[DepthAxis]->setLabel(text("Depth ") +
                               QString::fromStdString(std::string(rvx::trim(units.depth))));
    axes_[SpeedAxis]->setLabel(text("Speed (") + unitText(units.speed) + ")");
    axes_[TensionAxis]->setLabel(text("Tension (") + unitText(units.tension) + ")");
    axes_[TemperatureAxis]->setLabel(text("Temperature (") + unitText(units.temperature) + ")");
    axes_[PressureAxis]->setLabel(text("Pressure (") + unitText(units.pressure) + ")");
    replot();
}

void MergeChart::showMerged() {
    // showJob runs first so that visibility and ranges apply to fresh data. Depth and Speed are
    // always visible; the rest follow mergeChartShownFor.
    showJob();
    const MergeChartShown withData = mergeChartShownFor(job().data);
    const std::array<bool, kSeriesCount> visible{
        true,           true,           withData.Tension_m, withData.Pressure_m, withData.Temp_m,
        withData.CCL_m, withData.RTD_m, withData.Spinner_m};
    for (std::size_t i = 0; i < graphs_.size(); ++i) graphs_[i]->setVisible(visible[i]);
    if (withData.CCL_m) axes_[CclAxis]->setRange(-kCclAxisLimit, kCclAxisLimit);
    // The key axis is first fitted to depth alone, then only enlarged by each visible graph.
    // Example: depth from 10:00 to 11:00 and pressure from 09:30 to 10:30 give an axis from 09:30
    // to 11:00.
    graphs_[Depth_m]->rescaleKeyAxis();
    for (QCPGraph* graph : graphs_) {
        if (graph->visible()) graph->rescaleKeyAxis(true);
    }
    layOutAxes();
}

MergeChartShown MergeChart::shown() const {
    // Depth and Speed are left out because showMerged always shows them.
    return {.Tension_m = graphs_[Tension_m]->visible(),
            .Pressure_m = graphs_[Pressure_m]->visible(),
            .Temp_m = graphs_[Temp_m]->visible(),
            .CCL_m = graphs_[CCL_m]->visible(),
            .RTD_m = graphs_[RTD_m]->visible(),
            .Spinner_m = graphs_[Spinner_m]->visible()};
}

MergeChart::Nearest MergeChart::nearestPoint(const QPointF& position) const {
    // PickState carries the best match across the searches of the visible graphs. The value axis
    // scale lets y distance count too. With every graph hidden, the result stays Depth_m with
    // index -1.
    const rvx::DateTime mouseTime = dateTimeFromChartSeconds(xAxis->pixelToCoord(position.x()));
    PickState state;
    Nearest nearest{Depth_m, -1};
    for (const Series series :
         {Spinner_m, RTD_m, CCL_m, Temp_m, Pressure_m, Tension_m, Speed_m, Depth_m}) {
        const QCPGraph& graph = *graphs_[series];
        if (!graph.visible()) continue;
        const DataSet& set = dataSetOf(series);
        const PickQuery query{mouseTime, position.y(), axisScale(*graph.valueAxis()),
                              PickedIndex::PointBefore};
        const long index =
            nearestAlongKey(set.xs(), set.ys(), shown_[series].keysSorted(), query, state);
        if (index >= 0) nearest = {series, index};
    }
    return nearest;
}

void MergeChart::mouseReleaseEvent(QMouseEvent* event) {
    // The base handler runs first. A right release only lays out the axes again. A left release
    // with Shift, Ctrl or both picks a point, and the modifiers are passed on for the receiver to
    // tell apart.
    DataChart::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) {
        layOutAxes();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (event->button() != Qt::LeftButton ||
        !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier))) {
        return;
    }
    const Nearest nearest = nearestPoint(event->position());
    if (nearest.index < 0) return;
    Q_EMIT pointPicked(nearest.series, static_cast<std::size_t>(nearest.index), modifiers);
}

// With no point near, the read-out and hint are emptied. Otherwise the read-out is the caption,
// the value and the unit, with the time on a 12-hour clock; for example "CCL: " then the value
// then " counts".
void MergeChart::updateReadout(const QPointF& position) {
    const Nearest nearest = nearestPoint(position);
    if (nearest.index < 0) {
        Q_EMIT readout({}, {});
        Q_EMIT hint({});
        return;
    }
    const DataSet& set = dataSetOf(nearest.series);
    const auto point = static_cast<std::size_t>(nearest.index);
    const SeriesLook& look = kLooks[nearest.series];
    // A job unit gets a leading blank here, while each fixed suffix already starts with one and
    // goes through text().
    const QString unit = look.unit ? " " + unitText(job().units.*look.unit) : text(look.suffix);
    const QString first = text(look.caption) + readoutNumber(set.y(point)) + unit;
    const QTime time = toQDateTime(set.x(point)).time();
    Q_EMIT readout(first, text("Time: ") + time.toString(QStringLiteral("hh:mm:ss AP")));

    // Only Depth and Speed points can mark a run or a sync point; every other series gets the
    // plain select hint.
    if (nearest.series != Depth_m && nearest.series != Speed_m) {
        Q_EMIT hint(text("Press Shift+LeftMouse to Select "));
        return;
    }
    const MergeSelection& selection = job().selection;
    const QString sync = text(" or Shift+LeftMouse for Sync point");
    if (selection.runDefined()) {
        Q_EMIT hint(text("You have already a Period Selected") + sync);
        return;
    }
    // With no run defined, kNoPoint asks for the start point next, and any other state asks for
    // the end point.
    const QString which =
        selection.state == MergeSelection::kNoPoint ? text("Start point ") : text("End point ");
    Q_EMIT hint(text("Press Ctrl+LeftMouse to Select ") + which + sync);
}

}  // namespace veltrix
