#pragma once

#include <QTableWidget>

#include "rvxmod/app/widgets/retranslated.h"
#include "rvxmod/program/program_grid.h"

namespace rvxmod::app {

// The program grid (`StringGridProgram`): one row per interval with its number, rate and
// duration as typed, and the sample count, under two-line column titles. Only rates and
// durations are edited.
class ProgramGridView : public Retranslated<QTableWidget> {
    Q_OBJECT
public:
    explicit ProgramGridView(QWidget* parent);

    program::ProgramGrid grid() const;
    void showGrid(const program::ProgramGrid& grid);
    // The interval (0 for the first) of the current row; -1 when there is none.
    int currentInterval() const;

Q_SIGNALS:
    // The person pressed a key in the grid or changed a cell.
    void edited();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void recount();
    void setCell(int row, int column, const std::string& text, bool editable);
    void retranslateUi() override;

    bool showing_ = false;
};

}  // namespace rvxmod::app
