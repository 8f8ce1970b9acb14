#pragma once

#include <initializer_list>

#include "veltrix/app/data_chart.h"
#include "veltrix/app/shown_data_set.h"

namespace veltrix {

// A chart of gauge data against time (`Chart3`, `CCL_Chart`, `Spinner_chart`): a time axis at the
// bottom and its series on their own value axes. Dense data is thinned to the pixel columns when
// drawn.
class GaugeChart : public DataChart {
    Q_OBJECT
protected:
    GaugeChart(const Job& job, const QString& name, QWidget* parent);

    // A series on the axis, which takes the series' colour.
    QCPGraph* addSeries(QCPAxis* axis, const QString& name, const QColor& colour);
    // Fits the time axis to every series and each value axis to its own.
    static void fitAxes(std::initializer_list<QCPGraph*> graphs);
    // A text of the charts (captions, read-out labels) as the person reads it.
    static QString text(const char* english);
    // The time of a point in the locale's date-time form, as the read-outs show it.
    QString timeText(rvx::DateTime time) const;
    // A value with thousands separators and 2 decimals, then a blank and the unit when there is
    // one.
    static QString valueText(double value, const std::string& unit = {});
};

}  // namespace veltrix
