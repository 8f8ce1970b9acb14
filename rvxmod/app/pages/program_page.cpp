/*
 * Builds the Program page, with the program grid and its six buttons on the left and the battery
 * box on the right. attachTools must run before the tool commands: it stores the tool panel and
 * the user port, gives the battery box its sources, and registers a program reader on the session.
 * Tool commands are handed to runOnTool as the work on the session and a follow-up that shows the
 * resulting grid. Every grid that comes from the tool is shown through showReadBack, so a checked
 * "Use Program Grid" takes the new total. Hand edits, Insert Row and Delete Row uncheck that box.
 */
#include "rvxmod/app/pages/program_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "rvxmod/app/command_controls.h"
#include "rvxmod/app/pages/program/battery_box.h"
#include "rvxmod/app/pages/program/program_grid_view.h"
#include "rvxmod/app/pages/tool_info/tool_info_panel.h"
#include "rvxmod/app/tool_session.h"
#include "rvxmod/program/prg_file.h"
#include "rvxmod/program/program_tool.h"

namespace rvxmod::app {

TFormProgram::TFormProgram(QWidget* parent)
    : Retranslated(parent),
      grid_(new ProgramGridView(this)),
      battery_(new BatteryBox(this)),
      programTool_(new QPushButton(this)),
      readProgram_(new QPushButton(this)),
      saveToFile_(new QPushButton(this)),
      loadFromFile_(new QPushButton(this)),
      insertRow_(new QPushButton(this)),
      deleteRow_(new QPushButton(this)) {
    setObjectName(QStringLiteral("FormProgramTab"));
    programTool_->setObjectName(QStringLiteral("ButtonProgramTool"));
    readProgram_->setObjectName(QStringLiteral("ButtonReadProgram"));
    saveToFile_->setObjectName(QStringLiteral("ButtonSaveToFile"));
    loadFromFile_->setObjectName(QStringLiteral("ButtonLoadFromFile"));
    insertRow_->setObjectName(QStringLiteral("ButtonInsertRow"));
    deleteRow_->setObjectName(QStringLiteral("ButtonDeleteRow"));

    auto* buttons = new QGridLayout;
    buttons->addWidget(programTool_, 0, 0);
    buttons->addWidget(readProgram_, 0, 1);
    buttons->addWidget(insertRow_, 0, 2);
    buttons->addWidget(saveToFile_, 1, 0);
    buttons->addWidget(loadFromFile_, 1, 1);
    buttons->addWidget(deleteRow_, 1, 2);
    auto* programColumn = new QVBoxLayout;
    programColumn->addWidget(grid_);
    programColumn->addLayout(buttons);
    programColumn->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(programColumn);
    layout->addWidget(battery_, 1);

    connect(programTool_, &QPushButton::clicked, this, &TFormProgram::ButtonProgramToolClick);
    connect(readProgram_, &QPushButton::clicked, this, &TFormProgram::ButtonReadProgramClick);
    connect(saveToFile_, &QPushButton::clicked, this, &TFormProgram::ButtonSaveToFileClick);
    connect(loadFromFile_, &QPushButton::clicked, this, &TFormProgram::ButtonLoadFromFileClick);
    connect(insertRow_, &QPushButton::clicked, this, &TFormProgram::ButtonInsertRowClick);
    connect(deleteRow_, &QPushButton::clicked, this, &TFormProgram::ButtonDeleteRowClick);
    // Any key press or cell edit in the grid makes the job length no longer match its total.
    connect(grid_, &ProgramGridView::edited, battery_, &BatteryBox::uncheckUseProgramGrid);
    retranslateUi();
}

void TFormProgram::registerCommandControls(CommandControls& controls) {
    controls.add({programTool_, readProgram_, saveToFile_, insertRow_, deleteRow_, loadFromFile_});
}

void TFormProgram::attachTools(ToolInfoPanel& tools, rvx::UserPort& user) {
    tools_ = &tools;
    user_ = &user;
    BatterySources sources;
    // Captures the panel by reference; while the session is busy it gives nullopt, so the battery
    // box keeps its counts.
    sources.connectedCounts = [&tools]() -> std::optional<program::SensorCounts> {
        if (tools.session().busy()) return std::nullopt;
        return program::connectedSensorCounts(tools.session().toolString().ToolChain);
    };
    // The grid is read when the box asks, not when attached.
    sources.programGrid = [this] { return grid_->grid(); };
    battery_->attach(user, std::move(sources));
    // On the session's worker, inside connect and format; the grid is shown back here.
    tools.setProgramReader([this](link::ToolLink& toolLink) {
        const auto read = program::UpdateProgramGrid(toolLink);
        // A failed read shows nothing.
        if (!read) return;
        // The grid is copied into the queued call, so showReadBack runs later on this object's
        // thread with its own copy.
        QMetaObject::invokeMethod(
            this, [this, grid = *read] { showReadBack(grid); }, Qt::QueuedConnection);
    });
}

void TFormProgram::loadCurrentDrawFiles(const QString& folder) {
    battery_->loadCurrentDrawFiles(folder);
}

void TFormProgram::ButtonProgramToolClick() {
    // Ignored until attachTools has run, or while the session is busy.
    if (!tools_ || tools_->session().busy()) return;
    // Both lambdas share this one copy; the follow-up shows it after the work on the tool has used
    // it.
    auto grid = std::make_shared<program::ProgramGrid>(grid_->grid());
    ToolSession& session = tools_->session();
    // user_ is set together with tools_ in attachTools, so it is non-null once tools_ is.
    rvx::UserPort& user = *user_;
    tools_->runOnTool(
        [&session, &user, grid] {
            program::ButtonProgramToolClick(session.link(), session.toolString(), session.buffers(),
                                            *grid, user);
        },
        [this, grid] { showReadBack(*grid); });
}

void TFormProgram::ButtonReadProgramClick() {
    if (!tools_ || tools_->session().busy()) return;
    // The work fills the shared optional; if it stays empty, the follow-up shows nothing.
    auto read = std::make_shared<std::optional<program::ProgramGrid>>();
    ToolSession& session = tools_->session();
    rvx::UserPort& user = *user_;
    tools_->runOnTool(
        [&session, &user, read] {
            *read = program::ButtonReadProgramClick(session.link(), session.toolString(), user);
        },
        [this, read] {
            if (*read) showReadBack(**read);
        });
}

void TFormProgram::ButtonSaveToFileClick() {
    // Without a user port, saving does nothing.
    if (user_) program::SaveToFile(grid_->grid(), *user_);
}

void TFormProgram::ButtonLoadFromFileClick() {
    if (!user_) return;
    if (const auto loaded = program::LoadFromFile(*user_)) grid_->showGrid(*loaded);
}

void TFormProgram::ButtonInsertRowClick() {
    // The box is unchecked before the grid changes, since showGrid emits no edited signal.
    battery_->uncheckUseProgramGrid();
    program::ProgramGrid grid = grid_->grid();
    // The current interval, -1 with no current row, is passed to insertRow unchanged.
    program::insertRow(grid, grid_->currentInterval());
    grid_->showGrid(grid);
}

void TFormProgram::ButtonDeleteRowClick() {
    battery_->uncheckUseProgramGrid();
    program::ProgramGrid grid = grid_->grid();
    // As with Insert Row, the current interval, -1 or not, goes straight to deleteRow.
    program::deleteRow(grid, grid_->currentInterval());
    grid_->showGrid(grid);
}

void TFormProgram::showReadBack(const program::ProgramGrid& grid) {
    grid_->showGrid(grid);
    // After the grid is shown, programGridRead lets a checked box take the new total.
    battery_->programGridRead();
}

void TFormProgram::retranslateUi() {
    programTool_->setText(tr("Program Tool"));
    readProgram_->setText(tr("Read Program"));
    saveToFile_->setText(tr("Save To File"));
    loadFromFile_->setText(tr("Load From File"));
    insertRow_->setText(tr("Insert Row"));
    deleteRow_->setText(tr("Delete Row"));
}

}  // namespace rvxmod::app
