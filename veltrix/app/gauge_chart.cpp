/*
 * Shared setup and text helpers for the gauge charts. The constructor gives the common look and a
 * time axis at the bottom, addSeries puts each series on its own coloured value axis, and fitAxes
 * fits the axes once data is drawn.
 */
#include "veltrix/app/gauge_chart.h"

#include "common/text_catalogue.h"
#include "veltrix/app/chart_support.h"

namespace veltrix {

GaugeChart::GaugeChart(const Job& job, const QString& name, QWidget* parent)
    : DataChart(job, parent) {
    setObjectName(name);
    prepareDataChart(*this);
    prepareTimeAxis(*xAxis);
}

QCPGraph* GaugeChart::addSeries(QCPAxis* axis, const QString& name, const QColor& colour) {
    // Axes such as yAxis2 start hidden in QCustomPlot, so an axis is shown once it carries a
    // series.
    axis->setVisible(true);
    colourAxis(*axis, colour);
    return addTimeGraph(xAxis, axis, name, colour);
}

void GaugeChart::fitAxes(std::initializer_list<QCPGraph*> graphs) {
    bool first = true;
    for (QCPGraph* graph : graphs) {
        // Empty series are skipped so that they do not pull the axes to a meaningless range.
        if (graph->data()->isEmpty()) continue;
        // The first non-empty series sets the time range; later ones only widen it.
        graph->rescaleKeyAxis(!first);
        graph->rescaleValueAxis();
        first = false;
    }
}

QString GaugeChart::text(const char* english) {
    return QString::fromStdString(rvx::trText("Charts", english));
}

QString GaugeChart::timeText(rvx::DateTime time) const {
    return readoutTime(time, job().locale);
}

QString GaugeChart::valueText(double value, const std::string& unit) {
    const QString number = readoutNumber(value);
    // With no unit only the number shows, with no trailing blank.
    return unit.empty() ? number : number + " " + QString::fromStdString(unit);
}

}  // namespace veltrix
