#pragma once

#include <cstddef>

#include "veltrix/app/data_chart.h"
#include "veltrix/app/shown_data_set.h"
#include "veltrix/app/tie_mark.h"

namespace veltrix {

// `Chart2` ("Base Time"): depth, line speed and tension against time, each on its own axis, and
// the mark "1" of the depth tie point.
class BaseTimeChart final : public DataChart {
    Q_OBJECT
public:
    BaseTimeChart(const Job& job, QWidget* parent);

    void showJob() override;
    // The time unit token of the depth file, as read, titles the time axis.
    void setTimeUnitToken(const QString& token);
    // Draws the depth tie point's mark again (after it was marked or the data moved).
    void showTieMark();
    const TieMark& tieMark() const { return tieMark_; }

Q_SIGNALS:
    // A click with Shift or Ctrl found this `Depth` point.
    void tiePointClicked(std::size_t index);

protected:
    void updateReadout(const QPointF& position) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QCPAxis* tensionAxis_;
    QCPGraph* depth_;
    QCPGraph* speed_;
    QCPGraph* tension_;
    ShownDataSet shownDepth_;
    ShownDataSet shownSpeed_;
    ShownDataSet shownTension_;
    TieMark tieMark_;
};

}  // namespace veltrix
