#pragma once

#include "veltrix/app/data_chart.h"
#include "veltrix/gradients/stop_gradients.h"

namespace veltrix {

// `GradiChart` ("Gradient Plot"): pressure (top axis) and temperature (bottom axis) of the stops
// against their true vertical depth, depth down.
class GradientChart final : public DataChart {
    Q_OBJECT
public:
    GradientChart(const Job& job, const StopGradients& gradients, QWidget* parent);

    // Draws the plot points as they stand.
    void showJob() override;

    QCPCurve& pressureSeries() { return *pressure_; }
    QCPCurve& temperatureSeries() { return *temperature_; }

Q_SIGNALS:
    // Status panel 3: the depth of the point under the mouse, or the project name when none.
    void depthReadout(const QString& text);
    void noPointUnderMouse();

protected:
    void updateReadout(const QPointF& position) override;

private:
    const StopGradients& gradients_;
    QCPCurve* pressure_;
    QCPCurve* temperature_;
};

}  // namespace veltrix
