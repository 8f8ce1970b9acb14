/*
 * Shows the calibration-date grid in a form and sends the edited rows to the tool through the
 * panel. Saving reads rows down to the first with an empty name and runs the save on the tool. It
 * then updates the panel's tool chain grid and, if the form is still open, redraws it from the
 * tool string.
 */
#include "rvxmod/app/dialogs/cal_dates_form.h"

#include <QPointer>

#include "rvxmod/app/pages/tool_info/tool_info_panel.h"
#include "rvxmod/app/tool_session.h"

namespace rvxmod::app {
namespace {
// Column order; it must match the header labels set in the constructor.
enum Column { Name, Identity, CalDate };
}

TFormCalDates::TFormCalDates(ToolInfoPanel& panel, rvx::UserPort& user, QWidget* parent)
    : EditableGridForm(QStringLiteral("FormCalDates"), parent), panel_(panel), user_(user) {
    grid().setObjectName(QStringLiteral("StringGridCalDates"));
    setWindowTitle(tr("Save Sensor Cal Dates"));
    grid().setColumnCount(3);
    grid().setHorizontalHeaderLabels({tr("Tool "), tr("SN"), tr("Sensor Cal Date (yyyy/mm/dd)")});
    saveButton().setText(tr("Save Cal Dates"));
    hint().hide();
    connect(&saveButton(), &QPushButton::clicked, this, &TFormCalDates::saveCalDates);
}

void TFormCalDates::showGrid(const identity::CalDateGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (const identity::CalDateRow& row : grid.rows)
        rows.push_back({row.name, row.identity, row.calDate});
    // The grid's own header row stands for the first row of the form.
    fill(rows, grid.rowCount - 1, {false, false, true});
}

void TFormCalDates::saveCalDates() {
    std::vector<identity::CalDateRow> rows;
    // Reading stops at the first row whose name is empty, so any rows below a blank name are not
    // saved.
    for (int row = 0; row < grid().rowCount() && !cellText(row, Name).empty(); ++row)
        rows.push_back({cellText(row, Name), cellText(row, Identity), cellText(row, CalDate)});
    ToolSession& session = panel_.session();
    // The worker gets references to the session and the port, and its own copy of rows, so it
    // never reads the grid.
    rvx::UserPort& user = user_;
    // The form may be closed while the tool works.
    QPointer<TFormCalDates> self(this);
    // The first function runs the save; the second redraws from the tool string the save leaves
    // behind.
    panel_.runOnTool(
        [&session, &user, rows] {
            identity::saveSensorCalDates(session.link(), session.toolString(), user, rows);
        },
        [&panel = panel_, self] {
            // The panel is reached without self, so its tool chain grid is updated even when the
            // form is gone.
            if (self) self->showGrid(identity::calDatesGrid(panel.session().toolString()));
            panel.UpdateToolChainGrid();
        });
}

}  // namespace rvxmod::app
