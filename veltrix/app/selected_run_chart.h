#pragma once

#include <array>
#include <vector>

#include "veltrix/app/data_chart.h"
#include "veltrix/merge/run_curves.h"

namespace veltrix {

// `Chart5` ("Selected Run"): the merge run against depth, one horizontal axis per series
// `MergeSeries1` (speed) to `MergeSeries8` (differential temperature).
class SelectedRunChart final : public DataChart {
    Q_OBJECT
public:
    static constexpr int kSeriesCount = 8;

    SelectedRunChart(const Job& job, QWidget* parent);

    // Renews the titles.
    void showJob() override;
    // Fills the series from the job's merge run and shows the given curves.
    void showRun(const RunCurves& curves);
    // Empties the eight series.
    void clearRun();
    // Shows or hides the pseudo-density and differential temperature series.
    void showDensities(bool show);

    // The curves shown now: what a LAS file of the run carries.
    RunCurves shownCurves() const;
    QCPCurve& series(int number) const { return *curves_.at(static_cast<std::size_t>(number - 1)); }

protected:
    void updateReadout(const QPointF& position) override;

private:
    void setShown(int number, bool shown);

    // The points each series was filled with, for the read-out: depth and value.
    struct Points {
        std::vector<double> depths;
        std::vector<double> values;
    };
    std::array<QCPCurve*, kSeriesCount> curves_{};
    std::array<QCPAxis*, kSeriesCount> axes_{};
    std::array<Points, kSeriesCount> points_{};
    // Which series the run shows before "Include Pseudo-Density" is applied.
    RunCurves runCurves_;
};

}  // namespace veltrix
