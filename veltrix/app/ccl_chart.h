#pragma once

#include <cstddef>

#include "veltrix/app/gauge_chart.h"
#include "veltrix/app/tie_mark.h"

namespace veltrix {

// `CCL_Chart` ("CCL Data"): CCL values on the left axis, borehole temperature on the right, and
// the mark "2" of the CCL tie point.
class CclChart final : public GaugeChart {
    Q_OBJECT
public:
    CclChart(const Job& job, QWidget* parent);

    void showJob() override;
    // Draws the CCL tie point's mark again (after it was marked or the data moved).
    void showTieMark();
    const TieMark& tieMark() const { return tieMark_; }

Q_SIGNALS:
    // A click with Shift or Ctrl found this point: on `CCL`, or on `BHT` when no CCL point
    // qualified.
    void tiePointClicked(std::size_t index, bool onBht);

protected:
    void updateReadout(const QPointF& position) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QCPGraph* ccl_;
    QCPGraph* bht_;
    ShownDataSet shownCcl_;
    ShownDataSet shownBht_;
    TieMark tieMark_;
};

}  // namespace veltrix
