/*
 * Draws one horizontal QCPBars per tool-string bar, keyed on the reversed y axis so row 0 is at
 * the top, with each row labelled through a text ticker. showTools clears and rebuilds every bar
 * on each call, then sets both ranges and the depth-unit label and replots. The top x axis follows
 * the bottom one through the rangeChanged connection.
 */
#include "veltrix/app/tool_string_chart.h"

#include "common/fixed_text.h"
#include "veltrix/app/chart_support.h"

namespace veltrix {
namespace {

constexpr double kBarWidth = 0.6;

// The colour each sensor has on the data charts, so a tool is recognised across pages.
QColor colourOf(const std::string& label) {
    // Any label not among the known sensor labels is drawn dark grey.
    if (label == kDepthBarLabel) return seriesColour::depth;
    if (label == kPressureBarLabel) return Qt::blue;
    if (label == kTemperatureBarLabel) return Qt::red;
    if (label == kCclBarLabel) return Qt::black;
    if (label == kRtdBarLabel) return QColor(255, 140, 0);
    if (label == kSpinnerBarLabel) return QColor(128, 0, 128);
    return Qt::darkGray;
}

// The span of every bar, 0 included so the reference shows, with room either side.
QCPRange positionRange(const ToolString& tools) {
    QCPRange range(0, 0);
    for (const ToolBar& bar : tools.bars()) {
        range.expand(bar.top);
        range.expand(bar.bottom);
    }
    // The room is 5% of the span on each side; for example, bars spanning 0 to 20 give -1 to 21.
    // An empty span, with no bars or every bar at 0, gets 1 unit instead.
    const double room = range.size() > 0 ? range.size() * 0.05 : 1.0;
    return {range.lower - room, range.upper + room};
}

}  // namespace

ToolStringChart::ToolStringChart(QWidget* parent) : QCustomPlot(parent) {
    setObjectName(QStringLiteral("ChartToolString"));
    setBackground(Qt::white);
    xAxis2->setVisible(true);
    yAxis->setRangeReversed(true);
    yAxis->grid()->setVisible(false);
    // showTools casts yAxis->ticker() back to QCPAxisTickerText, so the ticker set here must not
    // be replaced.
    yAxis->setTicker(QSharedPointer<QCPAxisTickerText>::create());
    connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), xAxis2,
            qOverload<const QCPRange&>(&QCPAxis::setRange));
}

void ToolStringChart::showTools(const ToolString& tools, const std::string& depthUnit) {
    clearPlottables();
    auto ticker = qSharedPointerCast<QCPAxisTickerText>(yAxis->ticker());
    ticker->clear();
    const auto& bars = tools.bars();
    for (std::size_t row = 0; row < bars.size(); ++row) {
        const ToolBar& tool = bars[row];
        const auto key = static_cast<double>(row);
        ticker->addTick(key, QString::fromStdString(tool.label));
        auto* bar = new QCPBars(yAxis, xAxis);
        bar->setName(QString::fromStdString(tool.label));
        bar->setWidth(kBarWidth);
        // A bar is drawn from its base over the length of its value.
        bar->setBaseValue(tool.top);
        // The bar is based at top and is bottom - top long; top 2 and bottom 3.5 draw from 2 to
        // 3.5.
        bar->addData(key, tool.bottom - tool.top);
        const QColor colour = colourOf(tool.label);
        bar->setPen(QPen(colour));
        bar->setBrush(colour.lighter(150));
    }
    // Half a row of room at each end; for example, 3 bars give -0.5 to 2.5.
    yAxis->setRange(-0.5, static_cast<double>(bars.size()) - 0.5);
    xAxis->setRange(positionRange(tools));
    const QString title = "(" + QString::fromStdString(std::string(rvx::trim(depthUnit))) + ")";
    xAxis->setLabel(title);
    xAxis2->setLabel(title);
    replot();
}

}  // namespace veltrix
