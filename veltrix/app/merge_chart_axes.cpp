#include "veltrix/app/merge_chart_axes.h"

#include <algorithm>

namespace veltrix {
namespace {

// A vertical axis that tells the room its tick labels and title take beside the plot.
class StackedAxis final : public QCPAxis {
public:
    using QCPAxis::QCPAxis;
    // The tick labels are those of the axis's current range, as the next drawing will show them.
    int room() {
        setupTickVectors();
        return calculateMargin();
    }
};

// Space between an axis's title and the next axis out.
constexpr int kAxisGap = 6;
// Half the band between the speed and the tension half, as a part of the plot's height.
constexpr double kHalfGap = 0.02;

QCPAxis* addStackedAxis(QCPAxisRect& rect, QCPAxis::AxisType side) {
    QCPAxis* axis = rect.addAxis(side, new StackedAxis(&rect, side));
    axis->grid()->setVisible(false);
    // Ticks point outward: inward ticks would reach into the neighbouring axis's labels.
    axis->setTickLength(0, 5);
    axis->setSubTickLength(0, 3);
    axis->setPadding(kAxisGap);
    return axis;
}

// Half of the plot for speed or tension: an axis rect laid over the plot, sharing its edges,
// whose only axis stands on the plot's left edge. Dragging and zooming in it move the time axis
// as the rest of the plot does.
QCPAxis* addHalfAxis(QCPAxisRect& plot, const QRectF& half) {
    auto* rect = new QCPAxisRect(plot.parentPlot(), false);
    QCPLayoutInset& over = *plot.insetLayout();
    over.setAutoMargins(QCP::msNone);
    over.setMargins({0, 0, 0, 0});
    over.addElement(rect, half);
    rect->setAutoMargins(QCP::msNone);
    rect->setMargins({0, 0, 0, 0});
    rect->setMinimumSize(0, 0);
    QCPAxis* time = plot.axis(QCPAxis::atBottom);
    rect->setRangeDrag(Qt::Horizontal);
    rect->setRangeZoom(Qt::Horizontal);
    rect->setRangeDragAxes(time, nullptr);
    rect->setRangeZoomAxes(time, nullptr);
    return addStackedAxis(*rect, QCPAxis::atLeft);
}

int roomOf(QCPAxis* axis) {
    auto* stacked = dynamic_cast<StackedAxis*>(axis);
    return stacked ? stacked->room() : 0;
}

}  // namespace

MergeAxes createMergeAxes(QCPAxisRect& rect) {
    MergeAxes axes{};
    // A narrow band between the halves keeps the end labels of the two axes apart.
    axes[SpeedAxis] = addHalfAxis(rect, QRectF(0, 0.5 + kHalfGap, 1, 0.5 - kHalfGap));
    axes[TensionAxis] = addHalfAxis(rect, QRectF(0, 0, 1, 0.5 - kHalfGap));
    for (const MergeAxis left : {TemperatureAxis, PressureAxis}) {
        axes[left] = addStackedAxis(rect, QCPAxis::atLeft);
    }
    for (const MergeAxis right : {DepthAxis, CclAxis, SpinnerAxis}) {
        axes[right] = addStackedAxis(rect, QCPAxis::atRight);
    }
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
    // The plot's own axes stack from the first one on each side; the first on the left stands
    // outside speed and tension, so temperature and pressure follow beyond them.
    QCPAxisRect& plot = *axes[TemperatureAxis]->axisRect();
    const int halves = std::max(roomOf(axes[SpeedAxis]), roomOf(axes[TensionAxis]));
    plot.axes(QCPAxis::atLeft).first()->setOffset(halves);
    chart.replot();
}

}  // namespace veltrix
