/*
 * Draws the stop gradients' plot points as two scatter curves sharing a reversed depth axis, with
 * pressure on the top axis and temperature on the bottom. showJob reads the points from the shared
 * gradients each time it runs, so it has to be called after they change. updateReadout asks
 * gradientReadout about the depth under the mouse and emits either the read-out texts or the
 * signals that clear them.
 */
#include "veltrix/app/gradient_chart.h"

#include "common/text_catalogue.h"
#include "veltrix/app/chart_support.h"
#include "veltrix/gradients/gradient_readout.h"

namespace veltrix {
namespace {

QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Charts", english));
}

const QColor pressureColour(0, 0, 255);
const QColor temperatureColour(255, 0, 0);

void showPoints(QCPCurve& curve, const std::vector<GradientPoint>& points) {
    QVector<QCPCurveData> data;
    data.reserve(static_cast<qsizetype>(points.size()));
    for (const GradientPoint& point : points) {
        // The key is the point's position in the list, so the curve joins the points in list
        // order; the keys rise by one, which makes the sorted flag hold.
        data.append({static_cast<double>(data.size()), point.value, point.depth});
    }
    curve.data()->set(data, true);
}

}  // namespace

GradientChart::GradientChart(const Job& job, const StopGradients& gradients, QWidget* parent)
    : DataChart(job, parent), gradients_(gradients) {
    setObjectName(QStringLiteral("GradiChart"));
    prepareDataChart(*this);
    // The reversed range puts depth increasing downward.
    yAxis->setRangeReversed(true);
    yAxis->setLabel(text("Depth"));
    xAxis2->setVisible(true);
    xAxis2->setLabel(text("Pressure"));
    xAxis->setLabel(text("Temperature"));
    colourAxis(*xAxis2, pressureColour);
    colourAxis(*xAxis, temperatureColour);
    pressure_ = addDepthCurve(xAxis2, yAxis, QStringLiteral("GradPress"), pressureColour);
    temperature_ = addDepthCurve(xAxis, yAxis, QStringLiteral("GradTemp"), temperatureColour);
    for (QCPCurve* curve : {pressure_, temperature_}) {
        curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 5));
    }
}

void GradientChart::showJob() {
    const GradientPlot& plot = gradients_.plot;
    showPoints(*pressure_, plot.pressure);
    showPoints(*temperature_, plot.temperature);
    // Without onlyEnlarge each call sets the ranges rather than widening them, so the shared depth
    // axis ends on the temperature curve's span.
    pressure_->rescaleAxes();
    temperature_->rescaleAxes();
    // Each axis then grows by 10% about its centre so that end points are not on the frame: a
    // range of 0 to 100 becomes -5 to 105.
    for (QCPAxis* axis : {xAxis, xAxis2, yAxis}) axis->scaleRange(1.1);
    replot();
}

void GradientChart::updateReadout(const QPointF& position) {
    const std::optional<GradientReadout> shown = gradientReadout(
        gradients_.plot, yAxis->pixelToCoord(position.y()), job().units, job().locale);
    if (!shown) {
        // With no point at that depth both read-outs are cleared, and noPointUnderMouse is sent in
        // place of a depth.
        Q_EMIT readout({}, {});
        Q_EMIT noPointUnderMouse();
        return;
    }
    Q_EMIT readout(QString::fromStdString(shown->pressure),
                   QString::fromStdString(shown->temperature));
    Q_EMIT depthReadout(QString::fromStdString(shown->depth));
}

}  // namespace veltrix
