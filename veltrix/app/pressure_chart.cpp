/*
 * Draws the job's pressure and temperature against time and reports the values under the cursor.
 * `showJob` refreshes both graphs, relabels the axes with the current units and refits the axes
 * only when a graph was redrawn. `updateReadout` picks the nearest point along time on pressure,
 * falls back to temperature, and emits both values at that one index.
 */
#include "veltrix/app/pressure_chart.h"

#include "veltrix/app/chart_support.h"

namespace veltrix {

PressureChart::PressureChart(const Job& job, QWidget* parent)
    : GaugeChart(job, QStringLiteral("Chart3"), parent),
      pressure_(addSeries(yAxis, QStringLiteral("Pressure"), seriesColour::pressure)),
      temperature_(addSeries(yAxis2, QStringLiteral("Temperature"), seriesColour::temperature)) {}

void PressureChart::showJob() {
    const JobDataSets& sets = job().data;
    // The two refreshes are separate statements, so temperature is refreshed even when pressure
    // reports a redraw.
    const bool pressureDrawn = refreshTimeGraph(*pressure_, sets.Pressure, shownPressure_);
    const bool temperatureDrawn =
        refreshTimeGraph(*temperature_, sets.Temperature, shownTemperature_);
    const JobUnits& units = job().units;
    yAxis->setLabel(text("Pressure (") + unitText(units.pressure) + ")");
    yAxis2->setLabel(text("Temperature (") + unitText(units.temperature) + ")");
    // A file without temperatures shows no temperature series.
    temperature_->setVisible(!sets.Temperature.empty());
    yAxis2->setVisible(!sets.Temperature.empty());
    if (pressureDrawn || temperatureDrawn) fitAxes({pressure_, temperature_});
    replot();
}

void PressureChart::updateReadout(const QPointF& position) {
    const JobDataSets& sets = job().data;
    PickState nearest;
    // `nearest` is shared by both picks, and the temperature pick runs only when pressure gives no
    // point.
    long index = pickAlongTime(*pressure_, sets.Pressure, shownPressure_, position, nearest);
    if (index < 0) {
        index =
            pickAlongTime(*temperature_, sets.Temperature, shownTemperature_, position, nearest);
    }
    // When neither series gives a point, the readout and the hint are both cleared.
    if (index < 0) {
        Q_EMIT readout({}, {});
        Q_EMIT hint({});
        return;
    }
    const auto point = static_cast<std::size_t>(index);
    const JobUnits& units = job().units;
    const auto valueAt = [&](const DataSet& set, const char* caption, const std::string& unit) {
        // An index past a set's end, for example when temperature has fewer points than pressure,
        // gives empty text for that set.
        return point < set.size() ? text(caption) + valueText(set.y(point), unit) : QString();
    };
    Q_EMIT readout(valueAt(sets.Pressure, "Pressure: ", units.pressure),
                   valueAt(sets.Temperature, "Temperature: ", units.temperature));
    Q_EMIT hint(text("Press Ctrl+LeftMouse to Select a Stop Gradient...!"));
}

}  // namespace veltrix
