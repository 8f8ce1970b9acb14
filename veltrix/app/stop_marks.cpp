/*
 * Draws the stop markers as a layerable on the chart's "overlay" layer, painting them each time
 * the chart replots. The stops and the job are held by reference, so the marks follow their
 * current contents. Each marker's sample is turned into pixels through the chart's x and y axes,
 * with the time first converted to chart seconds.
 */
#include "veltrix/app/stop_marks.h"

#include "veltrix/app/date_time_conversion.h"
#include "veltrix/gradients/stop_markers.h"

namespace veltrix {

StopMarks::StopMarks(QCustomPlot& chart, const Job& job, const StopList& stops)
    : QCPLayerable(&chart, QStringLiteral("overlay")), chart_(chart), job_(job), stops_(stops) {}

void StopMarks::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    applyAntialiasingHint(painter, true, QCP::aeItems);
}

// Clipped to the axis rect, so a mark whose point lies outside the visible ranges is cut off.
QRect StopMarks::clipRect() const {
    return mParentPlot->axisRect()->rect();
}

void StopMarks::draw(QCPPainter* painter) {
    constexpr double kLineLength = 10;
    const DataSet& pressure = job_.data.Pressure;
    painter->setPen(QPen(Qt::black));
    painter->setBrush(Qt::NoBrush);
    // Each marker's sample is an index into the pressure data set, whose size is passed along.
    for (const StopMarker& marker : stopMarkers(stops_, pressure.size())) {
        const QPointF top(
            chart_.xAxis->coordToPixel(chartSecondsFromDateTime(pressure.x(marker.sample))),
            chart_.yAxis->coordToPixel(pressure.y(marker.sample)));
        const QPointF bottom = top + QPointF(0, kLineLength);
        painter->drawLine(top, bottom);
        const QString number = QString::number(marker.stop);
        const double width = 2.0 * painter->fontMetrics().horizontalAdvance(number);
        const QRectF ellipse(bottom.x() - width / 2, bottom.y(), width,
                             painter->fontMetrics().height());
        painter->drawEllipse(ellipse);
        painter->drawText(ellipse, Qt::AlignCenter, number);
    }
}

}  // namespace veltrix
