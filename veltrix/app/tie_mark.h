#pragma once

#include <QPointF>
#include <QString>

#include "veltrix/app/qcustomplot_header.h"

namespace veltrix {

// The mark of a tie point: a black line from the point 10 pixels down and below it a digit in a
// circle. The items belong to the chart, so pictures of the chart show the mark too.
class TieMark {
public:
    // Hidden until shown.
    TieMark(QCustomPlot& chart, const QString& digit);

    // At the point, in the coordinates of the two axes.
    void showAt(QCPAxis* keyAxis, QCPAxis* valueAxis, QPointF point);
    void hide();
    bool visible() const { return line_->visible(); }
    QPointF point() const { return line_->start->coords(); }

private:
    void setVisible(bool visible);

    // Owned by the chart.
    QCPItemLine* line_;
    QCPItemEllipse* circle_;
    QCPItemText* digit_;
};

}  // namespace veltrix
