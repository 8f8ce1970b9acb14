#pragma once

#include "veltrix/app/qcustomplot_header.h"
#include "veltrix/data/job.h"

namespace veltrix {

class MergeChart;

// The run points and event marks over the merge chart: a short black line down from each marked
// point and below it the run point's number in a circle, or the marked series' name in a box.
// Hidden series carry no mark.
class MergeMarks final : public QCPLayerable {
    Q_OBJECT
public:
    MergeMarks(MergeChart& chart, const Job& job);

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    QRect clipRect() const override;
    void draw(QCPPainter* painter) override;

private:
    const MergeChart& chart_;
    const Job& job_;
};

}  // namespace veltrix
