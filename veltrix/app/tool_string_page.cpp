/*
 * Lays out the Gantt chart beside a grid bound to a ToolStringModel over job.toolString, with
 * "Update Order" under the grid. The chart is redrawn from job_.toolString after each cell edit
 * (through dataChanged), after "Update Order", on reload and each time the page is shown. reload
 * both resets the model and redraws, because resetting the model alone leaves the chart as it was.
 */
#include "veltrix/app/tool_string_page.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "common/text_catalogue.h"
#include "veltrix/app/grid_model.h"
#include "veltrix/app/tool_string_chart.h"
#include "veltrix/app/tool_string_model.h"

namespace veltrix {
namespace {

QString text(const char* english) {
    return QString::fromStdString(rvx::trText("ToolString", english));
}

constexpr int kValueColumnWidth = 70;
constexpr int kLabelColumnWidth = 110;

// Every column wide enough for its title, and the grid wide enough for every column.
void fitColumns(QTableView& grid) {
    QHeaderView& header = *grid.horizontalHeader();
    // The sum starts from the row header, both frame sides and the vertical scroll bar, so every
    // column fits without horizontal scrolling even when the vertical bar shows.
    int width = grid.verticalHeader()->sizeHint().width() + 2 * grid.frameWidth() +
                grid.verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < ToolStringModel::ColumnCount; ++column) {
        const int wanted =
            column == ToolStringModel::LabelColumn ? kLabelColumnWidth : kValueColumnWidth;
        // For example, a value column whose title needs 85 px gets 85; a shorter title gets 70.
        grid.setColumnWidth(column, std::max(wanted, header.sectionSizeHint(column)));
        width += grid.columnWidth(column);
    }
    grid.setMinimumWidth(width);
}

}  // namespace

ToolStringPage::ToolStringPage(Job& job, rvx::UserPort& port, QWidget* parent)
    : QWidget(parent),
      job_(job),
      model_(new ToolStringModel(job.toolString, job.locale.decimalSeparator, port, this)),
      grid_(new QTableView(this)),
      chart_(new ToolStringChart(this)),
      updateOrder_(new QPushButton(text("Update") + "\n" + text("Tool Order"), this)) {
    grid_->setObjectName(QStringLiteral("ChartGridToolString"));
    grid_->setModel(model_);
    useCompactRows(*grid_);
    fitColumns(*grid_);
    updateOrder_->setObjectName(QStringLiteral("ButtonUpdateOrder"));

    auto* side = new QVBoxLayout;
    side->addWidget(grid_, 1);
    side->addWidget(updateOrder_, 0, Qt::AlignLeft);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(chart_, 1);
    layout->addLayout(side, 0);

    connect(updateOrder_, &QPushButton::clicked, this, &ToolStringPage::updateOrder);
    connect(model_, &QAbstractItemModel::dataChanged, this, &ToolStringPage::redrawChart);
    reload();
}

void ToolStringPage::reload() {
    model_->reload();
    redrawChart();
}

void ToolStringPage::updateOrder() {
    // Reordering changes which bar is on which row, so a full reload is needed rather than a
    // single-cell dataChanged.
    job_.toolString.updateOrder();
    reload();
}

void ToolStringPage::redrawChart() {
    chart_->showTools(job_.toolString, job_.units.depth);
}

void ToolStringPage::showEvent(QShowEvent* event) {
    reload();
    QWidget::showEvent(event);
}

}  // namespace veltrix
