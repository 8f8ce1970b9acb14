#pragma once

#include "veltrix/app/qcustomplot_header.h"
#include "veltrix/data/job.h"
#include "veltrix/gradients/stop_gradients.h"

namespace veltrix {

// The captured stops over the pressure chart `Chart3`: from each stop's pressure point a black
// line 10 pixels down, and below it the stop number in an ellipse twice as wide as the number's
// text and as high as it.
class StopMarks final : public QCPLayerable {
    Q_OBJECT
public:
    StopMarks(QCustomPlot& chart, const Job& job, const StopList& stops);

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    QRect clipRect() const override;
    void draw(QCPPainter* painter) override;

private:
    const QCustomPlot& chart_;
    const Job& job_;
    const StopList& stops_;
};

}  // namespace veltrix
