/*
 * Plots the job's CCL counts and borehole temperature against time and keeps the CCL tie point
 * mark in step with the data. The tie index is drawn on CCL when it falls inside that set, and
 * otherwise on BHT. Both the readout and clicks with Shift or Ctrl try CCL first and fall back to
 * BHT only when no CCL point is picked.
 */
#include "veltrix/app/ccl_chart.h"

#include <QMouseEvent>

#include "veltrix/app/chart_support.h"
#include "veltrix/app/date_time_conversion.h"

namespace veltrix {
namespace {

// How far from the mouse a tie point may lie, in pixels.
constexpr double kTieReach = 100'000'000.0;

}  // namespace

CclChart::CclChart(const Job& job, QWidget* parent)
    : GaugeChart(job, QStringLiteral("CCL_Chart"), parent),
      ccl_(addSeries(yAxis, QStringLiteral("CCL"), seriesColour::ccl)),
      bht_(addSeries(yAxis2, QStringLiteral("BHT"), seriesColour::bht)),
      tieMark_(*this, QStringLiteral("2")) {
    yAxis->setLabel(text("CCL counts"));
}

void CclChart::showJob() {
    const JobDataSets& sets = job().data;
    const bool cclDrawn = refreshTimeGraph(*ccl_, sets.CCL, shownCcl_);
    const bool bhtDrawn = refreshTimeGraph(*bht_, sets.BHT, shownBht_);
    yAxis2->setLabel(text("Temperature (") + unitText(job().units.rtd) + ")");
    // A temperature-only file hides the CCL series.
    ccl_->setVisible(!sets.CCL.empty());
    yAxis->setVisible(!sets.CCL.empty());
    // The axes are refitted only when at least one of the two refreshes reports that it drew.
    if (cclDrawn || bhtDrawn) fitAxes({ccl_, bht_});
    showTieMark();
}

void CclChart::showTieMark() {
    const JobDataSets& sets = job().data;
    const std::size_t index = job().cclTiePoint;
    // Marked on `BHT` when the file has no CCL column: the mark stands on that point.
    const bool onCcl = index < sets.CCL.size();
    const DataSet& set = onCcl ? sets.CCL : sets.BHT;
    // As on the base time chart, 0 means no tie point. For example, index 5 with 3 CCL points and
    // 10 BHT points is drawn on BHT's point 5 against the right axis; with only 4 BHT points the
    // mark is hidden.
    if (index > 0 && index < set.size()) {
        tieMark_.showAt(xAxis, onCcl ? yAxis : yAxis2,
                        QPointF(chartSecondsFromDateTime(set.x(index)), set.y(index)));
    } else {
        tieMark_.hide();
    }
    replot();
}

void CclChart::updateReadout(const QPointF& position) {
    const JobDataSets& sets = job().data;
    PickState nearest;
    long index = pickAlongTime(*ccl_, sets.CCL, shownCcl_, position, nearest);
    const DataSet* found = &sets.CCL;
    if (index < 0) {
        index = pickAlongTime(*bht_, sets.BHT, shownBht_, position, nearest);
        found = &sets.BHT;
    }
    if (index < 0) {
        Q_EMIT readout({}, {});
        Q_EMIT hint({});
        return;
    }
    const auto point = static_cast<std::size_t>(index);
    // The same index is read from both sets wherever it lies inside each, so a point found on BHT
    // still shows the CCL value at that index. A set that is too short gives an empty text.
    Q_EMIT readout(
        point < sets.CCL.size() ? text("CCL: ") + valueText(sets.CCL.y(point)) : QString(),
        point < sets.BHT.size()
            ? text("Temperature: ") + valueText(sets.BHT.y(point), job().units.rtd)
            : QString());
    // The time comes from the set the point was found on.
    Q_EMIT hint(text("Time: ") + timeText(found->x(point)));
}

void CclChart::mousePressEvent(QMouseEvent* event) {
    GaugeChart::mousePressEvent(event);
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) return;
    const JobDataSets& sets = job().data;
    PickState reach{kTieReach};
    const long onCcl = pickAlongTime(*ccl_, sets.CCL, shownCcl_, event->position(), reach);
    if (onCcl >= 0) {
        // The flag is false for a CCL pick and true for a BHT pick, which tells handlers which set
        // the index belongs to.
        Q_EMIT tiePointClicked(static_cast<std::size_t>(onCcl), false);
        return;
    }
    const long onBht = pickAlongTime(*bht_, sets.BHT, shownBht_, event->position(), reach);
    if (onBht >= 0) Q_EMIT tiePointClicked(static_cast<std::size_t>(onBht), true);
}

}  // namespace veltrix
