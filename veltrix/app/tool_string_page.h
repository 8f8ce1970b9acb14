#pragma once

#include <QWidget>

#include "common/user_port.h"
#include "veltrix/data/job.h"

class QPushButton;
class QTableView;

namespace veltrix {

class ToolStringChart;
class ToolStringModel;

// Page "Tool String" of "Report Info": the Gantt chart, the grid where the positions are typed,
// and "Update Order".
class ToolStringPage final : public QWidget {
    Q_OBJECT
public:
    ToolStringPage(Job& job, rvx::UserPort& port, QWidget* parent);

    // Shows the bars again after the tool string changed outside the page (a reader added a
    // tool, Clear, a project) or the depth unit changed.
    void reload();
    void updateOrder();

    QTableView& grid() { return *grid_; }
    ToolStringChart& chart() { return *chart_; }
    QPushButton& updateOrderButton() { return *updateOrder_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redrawChart();

    Job& job_;
    ToolStringModel* model_;
    QTableView* grid_;
    ToolStringChart* chart_;
    QPushButton* updateOrder_;
};

}  // namespace veltrix
