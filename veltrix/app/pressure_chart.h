#pragma once

#include "veltrix/app/gauge_chart.h"

namespace veltrix {

// `Chart3` ("Pressure Data"): pressure on the left axis, gauge temperature on the right.
class PressureChart final : public GaugeChart {
    Q_OBJECT
public:
    PressureChart(const Job& job, QWidget* parent);

    void showJob() override;

protected:
    void updateReadout(const QPointF& position) override;

private:
    QCPGraph* pressure_;
    QCPGraph* temperature_;
    ShownDataSet shownPressure_;
    ShownDataSet shownTemperature_;
};

}  // namespace veltrix
