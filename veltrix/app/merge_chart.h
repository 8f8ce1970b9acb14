#pragma once

#include <array>

#include "veltrix/app/data_chart.h"
#include "veltrix/app/merge_chart_axes.h"
#include "veltrix/app/shown_data_set.h"
#include "veltrix/merge/merge_series.h"
#include "veltrix/merge/run_curves.h"

namespace veltrix {

// `Chart4` ("Whole Merge Data"): after "&Merge all", every data set of the job over one time
// axis, each on its own vertical axis. A Shift- or Ctrl-click picks the point under the mouse.
class MergeChart final : public DataChart {
    Q_OBJECT
public:
    // The series in chart order.
    enum Series { Depth_m, Speed_m, Tension_m, Pressure_m, Temp_m, CCL_m, RTD_m, Spinner_m };
    static constexpr int kSeriesCount = 8;

    MergeChart(const Job& job, QWidget* parent);

    // Draws the merged data sets that changed (nothing before "&Merge all") and renews the titles.
    void showJob() override;
    // "&Merge all": every series with data shown, the others hidden, the axes laid out.
    void showMerged();
    // Shows the axes of the shown series, each fitted to its data.
    void layOutAxes() { layOutMergeAxes(*this, axes_); }

    QCPGraph& graph(Series series) const { return *graphs_[series]; }
    QCPAxis& axis(MergeAxis axis) const { return *axes_[axis]; }
    MergeChartShown shown() const;

Q_SIGNALS:
    // A Shift- or Ctrl-release picked point `index` of the series.
    void pointPicked(MergeChart::Series series, std::size_t index, Qt::KeyboardModifiers modifiers);

protected:
    void updateReadout(const QPointF& position) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Nearest {
        Series series;
        long index;
    };
    // The point nearest the mouse, searched from `Spinner_m` back to `Depth_m`; the last nearer
    // one wins. Index -1 when there is none.
    Nearest nearestPoint(const QPointF& position) const;
    const DataSet& dataSetOf(Series series) const;

    std::array<QCPGraph*, kSeriesCount> graphs_{};
    std::array<ShownDataSet, kSeriesCount> shown_{};
    MergeAxes axes_{};
    MergeSeries series_;
};

}  // namespace veltrix
