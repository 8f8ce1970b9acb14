/*
 * A dialog that shows the reducer's copy of the source series in its own chart, with toolbar
 * actions and a bottom panel for the reduce step and the point counts. `open` first calls `undo`
 * to load a fresh copy, then runs the dialog modally. `reduce` thins `copy_`, and `showCopy`
 * rebuilds the graphs and the final count from it. `save` hands `copy_` to `saveReducedPlot`; the
 * job is only read here.
 */
#include "veltrix/app/reducer_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "common/text_catalogue.h"
#include "veltrix/app/busy_cursor.h"
#include "veltrix/app/chart_support.h"
#include "veltrix/reducers/plot_thinning.h"
#include "veltrix/reducers/reduced_file_save.h"

namespace veltrix {
namespace {

QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Reducer", english));
}

}  // namespace

ReducerWindow::ReducerWindow(ReducerKind kind, const Job& job, const QCustomPlot* source,
                             rvx::UserPort& port, QWidget* parent)
    : QDialog(parent),
      kind_(kind),
      job_(job),
      source_(source),
      port_(port),
      chart_(new QCustomPlot(this)) {
    // The title is the caption `describeReducer` gives for this kind.
    setWindowTitle(QString::fromStdString(describeReducer(kind).caption));
    resize(544, 450);
    prepareDataChart(*chart_);
    prepareTimeAxis(*chart_->xAxis);
    // The right axis is shown because series 1 is drawn on it.
    chart_->yAxis2->setVisible(true);

    auto* tools = new QToolBar(this);
    tools->addAction(text("&Undo"), this, &ReducerWindow::undo);
    tools->addAction(text("&Reduce"), this, &ReducerWindow::reduce);
    tools->addAction(text("&Save"), this, &ReducerWindow::save);
    // Exit closes the dialog by accepting it.
    tools->addAction(text("&Exit"), this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tools);
    layout->addWidget(chart_, 1);
    layout->addWidget(createBottomPanel());
}

QWidget* ReducerWindow::createBottomPanel() {
    auto* panel = new QWidget(this);
    // The step starts at 1.
    every_ = new QLineEdit(QStringLiteral("1"), panel);
    every_->setObjectName(QStringLiteral("ReduPoint"));
    every_->setMaximumWidth(60);
    QFont bold = every_->font();
    bold.setBold(true);
    every_->setFont(bold);
    every_->setStyleSheet(QStringLiteral("color: red"));
    original_ = new QLabel(text("Original Points"), panel);
    original_->setObjectName(QStringLiteral("Original"));
    final_ = new QLabel(text("Final Points"), panel);
    final_->setObjectName(QStringLiteral("Final"));
    auto* layout = new QHBoxLayout(panel);
    layout->addWidget(new QLabel(text("Reduce every:"), panel));
    layout->addWidget(every_);
    layout->addSpacing(20);
    layout->addWidget(original_);
    layout->addSpacing(20);
    layout->addWidget(final_);
    layout->addStretch();
    return panel;
}

void ReducerWindow::undo() {
    const DataSet& counted = countedSourceSeries(job_, kind_);
    // With an empty counted series, the previous copy and labels stay as they were.
    if (counted.empty()) return;
    copy_ = copySourcePlot(job_, kind_);
    // The original count comes from the counted series, while the final count in `showCopy` comes
    // from the whole copy.
    original_->setText(text("Original points: ") + QString::number(counted.size()));
    showCopy();
}

void ReducerWindow::reduce() {
    const rvx::Result<int> every = parseReduceEvery(every_->text().toStdString());
    // A text that does not parse is refused with a message, and the copy is left as it was.
    if (!every) {
        port_.showError(every.error().message);
        return;
    }
    // The busy cursor is held through both the thinning and the redraw.
    const BusyCursor busy;
    thinPlot(copy_, *every);
    showCopy();
}

bool ReducerWindow::save() {
    return saveReducedPlot(job_, kind_, copy_, port_);
}

void ReducerWindow::open() {
    undo();
    exec();
}

void ReducerWindow::showCopy() {
    // Graphs and the extra left axes from an earlier call are removed first, so repeated calls do
    // not pile up axes.
    chart_->clearGraphs();
    for (QCPAxis* extra : chart_->axisRect()->axes(QCPAxis::atLeft)) {
        if (extra != chart_->yAxis) chart_->axisRect()->removeAxis(extra);
    }
    // Series 0 on the left, series 1 on the right, a third on an axis of its own; each with the
    // pen and axis title of the source chart's graph in the same place.
    for (std::size_t i = 0; i < copy_.series.size(); ++i) {
        // For example, with three series, series 0 goes on `yAxis`, series 1 on `yAxis2`, and
        // series 2 on a new left axis.
        QCPAxis* axis = i == 0   ? chart_->yAxis
                        : i == 1 ? chart_->yAxis2
                                 : chart_->axisRect()->addAxis(QCPAxis::atLeft);
        QCPGraph* graph = chart_->addGraph(chart_->xAxis, axis);
        const auto index = static_cast<int>(i);
        // A graph takes its pen and axis title only from a source graph at the same index;
        // otherwise it keeps the chart's default pen and no label.
        if (source_ && index < source_->graphCount()) {
            const QCPGraph& from = *source_->graph(index);
            graph->setPen(from.pen());
            axis->setLabel(from.valueAxis()->label());
            colourAxis(*axis, from.pen().color());
        }
        showTimeData(*graph, copy_.series[i].x, copy_.series[i].y);
    }
    // Every axis is refitted to its own graph after the rebuild.
    chart_->rescaleAxes();
    // The left grid is hidden only for the depth reducer.
    chart_->yAxis->grid()->setVisible(kind_ != ReducerKind::Depth);
    chart_->replot();
    final_->setText(text("Final points: ") + QString::number(copy_.pointCount()));
}

}  // namespace veltrix
