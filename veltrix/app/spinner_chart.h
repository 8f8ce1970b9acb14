#pragma once

#include <cstddef>

#include "veltrix/app/gauge_chart.h"

namespace veltrix {

// `Spinner_chart` ("Spinner Data"): the spinner rate on the left axis.
class SpinnerChart final : public GaugeChart {
    Q_OBJECT
public:
    SpinnerChart(const Job& job, QWidget* parent);

    void showJob() override;

Q_SIGNALS:
    // A mouse button was released over this spinner point: the grid selects its row.
    void pointReleased(std::size_t index);

protected:
    void updateReadout(const QPointF& position) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    long pointUnder(const QPointF& position) const;

    QCPGraph* spinner_;
    ShownDataSet shownSpinner_;
};

}  // namespace veltrix
