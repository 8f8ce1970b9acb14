/*
 * Plots the job's spinner data set against time on one graph and reports the point under the
 * mouse. showJob refills the graph and records in shownSpinner_ what it shows. pointUnder picks
 * along time on that same graph and state, so the read-out and the released signal both give
 * indices into job().data.Spinner.
 */
#include "veltrix/app/spinner_chart.h"

#include <QMouseEvent>

#include "veltrix/app/chart_support.h"

namespace veltrix {

SpinnerChart::SpinnerChart(const Job& job, QWidget* parent)
    : GaugeChart(job, QStringLiteral("Spinner_chart"), parent),
      spinner_(addSeries(yAxis, QStringLiteral("Spinner"), seriesColour::spinner)) {}

void SpinnerChart::showJob() {
    // The axes are refitted only when refreshTimeGraph reports a change, so a repeated showJob
    // keeps the user's zoom.
    if (refreshTimeGraph(*spinner_, job().data.Spinner, shownSpinner_)) fitAxes({spinner_});
    // A spinner file holds revolutions per second; the spinner column of an RVX file is titled
    // by the tool's own unit line.
    yAxis->setLabel(job().files.spinner.empty() && !job().files.rvx.empty() ? text("Rev")
                                                                            : text("Rev/sec"));
    replot();
}

long SpinnerChart::pointUnder(const QPointF& position) const {
    PickState nearest;
    return pickAlongTime(*spinner_, job().data.Spinner, shownSpinner_, position, nearest);
}

void SpinnerChart::updateReadout(const QPointF& position) {
    const long index = pointUnder(position);
    // A negative index means no point lies under the mouse, and both lines are cleared.
    if (index < 0) {
        Q_EMIT firstReadout({});
        Q_EMIT hint({});
        return;
    }
    const DataSet& set = job().data.Spinner;
    const auto point = static_cast<std::size_t>(index);
    Q_EMIT firstReadout(text("rev/sec: ") + valueText(set.y(point)));
    Q_EMIT hint(text("Time: ") + timeText(set.x(point)));
}

void SpinnerChart::mouseReleaseEvent(QMouseEvent* event) {
    // The base handling runs first. A row is selected only when the release lands on a point.
    GaugeChart::mouseReleaseEvent(event);
    const long index = pointUnder(event->position());
    if (index >= 0) Q_EMIT pointReleased(static_cast<std::size_t>(index));
}

}  // namespace veltrix
