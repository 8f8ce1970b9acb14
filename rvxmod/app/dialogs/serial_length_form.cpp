/*
 * Shows tool names, codes, serial numbers and lengths in a grid and sends the edited rows to the
 * tool. shownRows_ remembers how many data rows the last showGrid filled, and saving reads back
 * exactly that many. After the save on the tool, the panel and, if it is still open, the form are
 * refreshed from the tool string, but only when the save reported success.
 */
#include "rvxmod/app/dialogs/serial_length_form.h"

#include <memory>

#include <QPointer>

#include "rvxmod/app/pages/tool_info/tool_info_panel.h"
#include "rvxmod/app/tool_session.h"

namespace rvxmod::app {
namespace {
// Column order, matching the header labels; the Code column has an empty heading.
enum Column { Name, Code, Serial, Length };
}

TFormSerialLength::TFormSerialLength(ToolInfoPanel& panel, rvx::UserPort& user, QWidget* parent)
    : EditableGridForm(QStringLiteral("FormSerialLength"), parent), panel_(panel), user_(user) {
    grid().setObjectName(QStringLiteral("StringGridSNandTL"));
    setWindowTitle(tr("Serial Number / Tool Length"));
    grid().setColumnCount(4);
    grid().setHorizontalHeaderLabels({tr("Tool Name"), QString(), tr("Serial Number"),
                                      tr("Tool Length") + QStringLiteral("\n") + tr("(in)")});
    hint().setText(
        tr("* Click on a field, then type the values. Then click \"Save Data\" to save to tool."));
    saveButton().setText(tr("Save Data"));
    connect(&saveButton(), &QPushButton::clicked, this, &TFormSerialLength::saveData);
}

void TFormSerialLength::showGrid(const identity::SerialLengthGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (const identity::SerialLengthRow& row : grid.rows)
        rows.push_back({row.name, row.code, row.serialNumber, row.toolLength});
    fill(rows, grid.rowCount, {false, false, true, true});
    // Saving reads this many rows, so extra rows that the grid shows beyond the data are never
    // saved.
    shownRows_ = grid.rows.size();
}

void TFormSerialLength::saveData() {
    std::vector<identity::SerialLengthRow> rows;
    // Empty cells are sent as they are; unlike the cal dates form, this loop does not stop at a
    // blank name.
    for (std::size_t i = 0; i < shownRows_; ++i) {
        const int row = static_cast<int>(i);
        rows.push_back({cellText(row, Name), cellText(row, Code), cellText(row, Serial),
                        cellText(row, Length)});
    }
    ToolSession& session = panel_.session();
    rvx::UserPort& user = user_;
    // Shared by both functions so the save's result reaches the refresh.
    auto saved = std::make_shared<bool>(false);
    // The form may be closed while the tool works.
    QPointer<TFormSerialLength> self(this);
    panel_.runOnTool(
        [&session, &user, rows, saved] {
            *saved = identity::saveSerialNumbersAndLengths(session.link(), session.toolString(),
                                                           user, rows);
        },
        [&panel = panel_, self, saved] {
            // A failed save leaves both the panel and the form as they were.
            if (!*saved) return;
            panel.UpdateToolChainGrid();
            if (self) self->showGrid(identity::serialLengthGrid(panel.session().toolString()));
        });
}

}  // namespace rvxmod::app
