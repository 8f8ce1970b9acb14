#include "veltrix/app/merge_chart_axes.h"

namespace veltrix {

MergeAxes createMergeAxes(QCPAxisRect& rect) {
    MergeAxes axes{};
    for (const MergeAxis left : {SpeedAxis, TensionAxis, TemperatureAxis, PressureAxis}) {
        axes[left] = rect.addAxis(QCPAxis::atLeft);
    }
    for (const MergeAxis right : {DepthAxis, CclAxis, SpinnerAxis}) {
        axes[right] = rect.addAxis(QCPAxis::atRight);
    }
    for (QCPAxis* axis : axes) axis->grid()->setVisible(false);
    return axes;
}

void layOutMergeAxes(QCustomPlot& chart, const MergeAxes& axes) {
    for (QCPAxis* axis : axes) {
        bool carriesData = false;
        for (QCPAbstractPlottable* plottable : axis->plottables()) {
            if (!plottable->visible()) continue;
            // The CCL axis keeps the fixed range "&Merge all" gave it.
            if (axis != axes[CclAxis]) plottable->rescaleValueAxis(carriesData, true);
            carriesData = true;
        }
        axis->setVisible(carriesData);
    }
    chart.replot();
}

}  // namespace veltrix
