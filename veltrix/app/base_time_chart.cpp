/*
 * Draws depth, line speed and tension from the job's data sets against a shared time axis, each on
 * its own coloured value axis, and marks the depth tie point. The constructor builds the axes and
 * graphs once. showJob() refreshes the graphs, relabels the axes from the job's units and calls
 * showTieMark(), which always replots. Mouse positions feed updateReadout(), and clicks with Shift
 * or Ctrl pick a depth point and report it through tiePointClicked.
 */
#include "veltrix/app/base_time_chart.h"

#include <QMouseEvent>

#include "common/fixed_text.h"
#include "common/text_catalogue.h"
#include "veltrix/app/chart_support.h"
#include "veltrix/app/date_time_conversion.h"

namespace veltrix {
namespace {

// Looks the English text up in the "Charts" section of the text catalogue and converts it to a
// QString.
QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Charts", english));
}

// How far from the mouse a tie point may lie, in pixels.
constexpr double kTieReach = 1'000'000.0;

}  // namespace

BaseTimeChart::BaseTimeChart(const Job& job, QWidget* parent)
    : DataChart(job, parent), tieMark_(*this, QStringLiteral("1")) {
    setObjectName(QStringLiteral("Chart2"));
    prepareDataChart(*this);
    prepareTimeAxis(*xAxis);
    // The right axis carries depth, so it must be made visible. The default left axis holds speed,
    // and an extra left axis holds tension.
    yAxis2->setVisible(true);
    tensionAxis_ = axisRect()->addAxis(QCPAxis::atLeft);
    tensionAxis_->grid()->setVisible(false);
    colourAxis(*yAxis2, seriesColour::depth);
    colourAxis(*yAxis, seriesColour::speed);
    colourAxis(*tensionAxis_, seriesColour::tension);
    depth_ = addTimeGraph(xAxis, yAxis2, QStringLiteral("Depth"), seriesColour::depth);
    speed_ = addTimeGraph(xAxis, yAxis, QStringLiteral("Speed_b"), seriesColour::speed);
    tension_ =
        addTimeGraph(xAxis, tensionAxis_, QStringLiteral("Tension_b"), seriesColour::tension);
}

void BaseTimeChart::setTimeUnitToken(const QString& token) {
    xAxis->setLabel(text("Time ") + token);
}

void BaseTimeChart::showJob() {
    const JobDataSets& sets = job().data;
    refreshTimeGraph(*depth_, sets.Depth, shownDepth_);
    refreshTimeGraph(*speed_, sets.Speed_b, shownSpeed_);
    refreshTimeGraph(*tension_, sets.Tension_b, shownTension_);
    const JobUnits& units = job().units;
    yAxis2->setLabel(text("Depth ") + QString::fromStdString(std::string(rvx::trim(units.depth))));
    yAxis->setLabel(text("Speed (") + unitText(units.speed) + ")");
    tensionAxis_->setLabel(text("Tension (") + unitText(units.tension) + ")");
    // The tension axis is hidden when the job has no Tension_b points.
    tensionAxis_->setVisible(!sets.Tension_b.empty());
    // Each graph rescales the axes it is drawn on, so the three value axes get their own ranges,
    // while the shared time axis is rescaled by each call in turn.
    for (QCPGraph* graph : {depth_, speed_, tension_}) graph->rescaleAxes();
    showTieMark();
}

void BaseTimeChart::showTieMark() {
    const DataSet& depth = job().data.Depth;
    const std::size_t index = job().depthTiePoint;
    // Index 0 counts as no tie point. An index past the end of Depth, after the data has changed,
    // hides the mark instead of reading out of range.
    if (index > 0 && index < depth.size()) {
        tieMark_.showAt(xAxis, yAxis2,
                        QPointF(chartSecondsFromDateTime(depth.x(index)), depth.y(index)));
    } else {
        tieMark_.hide();
    }
    replot();
}

void BaseTimeChart::mousePressEvent(QMouseEvent* event) {
    DataChart::mousePressEvent(event);
    // Plain clicks get only the base chart's handling; a tie point is picked only with Shift or
    // Ctrl held.
    if (!(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) return;
    PickState reach{kTieReach};
    const long index =
        pickAlongTime(*depth_, job().data.Depth, shownDepth_, event->position(), reach);
    // A negative index means no depth point was found within reach, so nothing is emitted.
    if (index >= 0) Q_EMIT tiePointClicked(static_cast<std::size_t>(index));
}

void BaseTimeChart::updateReadout(const QPointF& position) {
    const JobDataSets& sets = job().data;
    // The three picks share one PickState and run in the order depth, tension, speed.
    PickState nearest;
    const long depthIndex = pickAlongTime(*depth_, sets.Depth, shownDepth_, position, nearest);
    const long tensionIndex =
        pickAlongTime(*tension_, sets.Tension_b, shownTension_, position, nearest);
    const long speedIndex = pickAlongTime(*speed_, sets.Speed_b, shownSpeed_, position, nearest);

    const JobUnits& units = job().units;
    struct Shown {
        long index;
        const DataSet& set;
        const char* caption;
        const std::string& unit;
    };
    for (const Shown& shown : {Shown{speedIndex, sets.Speed_b, "Speed: ", units.speed},
                               Shown{tensionIndex, sets.Tension_b, "Tension: ", units.tension},
                               Shown{depthIndex, sets.Depth, "Depth: ", units.depth}}) {
        // The readout shows the first series that was picked, in the order speed, tension, depth,
        // and then stops. If no pick succeeded, both readout texts are cleared below.
        if (shown.index < 0) continue;
        const auto point = static_cast<std::size_t>(shown.index);
        const QTime time = toQDateTime(shown.set.x(point)).time();
        Q_EMIT readout(
            text(shown.caption) + readoutNumber(shown.set.y(point)) + " " + unitText(shown.unit),
            text("Time: ") + time.toString(QStringLiteral("hh:mm:ss AP")));
        return;
    }
    Q_EMIT readout({}, {});
}

}  // namespace veltrix
