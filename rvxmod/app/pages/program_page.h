#pragma once

#include <QPushButton>
#include <QWidget>

#include "common/user_port.h"
#include "rvxmod/app/widgets/retranslated.h"
#include "rvxmod/program/program_grid.h"

namespace rvxmod::app {

class BatteryBox;
class CommandControls;
class ProgramGridView;
class ToolInfoPanel;

// The Program page: the sampling program of the next job, with its file and tool commands,
// and the battery calculator.
class TFormProgram : public Retranslated<QWidget> {
    Q_OBJECT
public:
    explicit TFormProgram(QWidget* parent);

    void registerCommandControls(CommandControls& controls);
    // Tool commands run on the Tool Info page's tool session; messages and dialogs go through
    // the window's user port. Also has the session read the program back after connect and
    // format.
    void attachTools(ToolInfoPanel& tools, rvx::UserPort& user);
    void loadCurrentDrawFiles(const QString& folder);

    void ButtonProgramToolClick();
    void ButtonReadProgramClick();
    void ButtonSaveToFileClick();
    void ButtonLoadFromFileClick();
    void ButtonInsertRowClick();
    void ButtonDeleteRowClick();

    ProgramGridView& programGrid() const { return *grid_; }
    BatteryBox& batteryBox() const { return *battery_; }

private:
    // The grid as the tool holds it; a checked "Use Program Grid" takes its new total.
    void showReadBack(const program::ProgramGrid& grid);
    void retranslateUi() override;

    ToolInfoPanel* tools_ = nullptr;  // the window's pages outlive each other's use
    rvx::UserPort* user_ = nullptr;
    ProgramGridView* grid_;
    BatteryBox* battery_;
    QPushButton* programTool_;
    QPushButton* readProgram_;
    QPushButton* saveToFile_;
    QPushButton* loadFromFile_;
    QPushButton* insertRow_;
    QPushButton* deleteRow_;
};

}  // namespace rvxmod::app
