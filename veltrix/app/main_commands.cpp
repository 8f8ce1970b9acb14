/*
 * Builds the main window's menu bar and tool bar and records each created action in one
 * MainCommands value, which the window later connects and enables. Each menu is filled through a
 * MenuBuilder that translates captions under the "Menu" context and shares the same MainCommands.
 * Actions added through addPending go into commands.pending and are disabled once everything is
 * built. The tool bar reuses actions made by the File and Merge menus, so it is built last.
 */
#include "veltrix/app/main_commands.h"

#include <QMenuBar>

#include "common/text_catalogue.h"

namespace veltrix {
namespace {

// The English caption is the lookup key, so a missing translation shows the English text.
QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Menu", english));
}

// A builder over one menu; submenu returns a builder over the new submenu with the same
// MainCommands, so pending actions from any depth land in one set.
class MenuBuilder {
public:
    MenuBuilder(QMenu* menu, MainCommands& commands) : menu_(menu), commands_(commands) {}

    QAction* add(const char* caption) { return menu_->addAction(text(caption)); }
    // A pending action is shown but stays disabled. It is disabled at creation and kept off by the
    // window's updateCommands whatever the job's state.
    QAction* addPending(const char* caption) {
        QAction* action = add(caption);
        commands_.pending.insert(action);
        return action;
    }
    QAction* addCheckable(const char* caption) {
        QAction* action = add(caption);
        action->setCheckable(true);
        return action;
    }
    // The new submenu belongs to the menu it was added to; the returned builder only points at it.
    MenuBuilder submenu(const char* caption) {
        return MenuBuilder(menu_->addMenu(text(caption)), commands_);
    }
    void separator() { menu_->addSeparator(); }

private:
    QMenu* menu_;
    MainCommands& commands_;
};

// "&" marks the Alt key letter of a caption.
void buildFileMenu(MainCommands& c, QMenuBar& bar) {
    c.fileMenu = bar.addMenu(text("&File"));
    MenuBuilder menu(c.fileMenu, c);
    c.openProject = menu.add("&Open Project");
    c.saveProject = menu.add("&Save Project");
    c.saveLasFile = menu.add("Save LAS file");
    menu.separator();
    c.depthFile = menu.add("Depth File");
    c.depthFile->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    c.rvxFile = menu.add("RVX File");
    c.pressure = menu.add("Pressure");
    c.pressure->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    c.collarRtd = menu.add("Collar/RTD");
    c.collarRtd->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    c.temperature = menu.add("Temperature");
    c.temperature->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    c.spinnerFile = menu.add("Spinner File");
    c.spinnerFile->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    menu.separator();
    c.clear = menu.add("Clear");
    menu.separator();
    c.exit = menu.add("&Exit");
}

void buildGraphsMenu(MainCommands& c, QMenuBar& bar) {
    c.graphsMenu = bar.addMenu(text("&Graphs"));
    MenuBuilder menu(c.graphsMenu, c);
    c.baseDepth = menu.add("Base &Depth");
    c.baseTime = menu.add("Base &Time");
    // "&&" shows a literal ampersand instead of marking a key letter.
    c.cclAndBht = menu.add("CCL && BHT");
    c.spinner = menu.add("Spinner");
    c.pressureTemperature = menu.add("P&ress./Temperature");
    c.mergePlotBaseTime = menu.add("Merge Plot Base Time");
    c.mergePlotBaseDepth = menu.add("Merge Plot Base Depth");
    menu.separator();
    c.editActualGraph = menu.add("Edit &Actual Graph");
}

void buildMergeMenu(MainCommands& c, QMenuBar& bar) {
    c.mergeMenu = bar.addMenu(text("&Merge"));
    MenuBuilder menu(c.mergeMenu, c);
    c.mergeAll = menu.add("&Merge all");
    c.mergeAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    c.clearMergePlot = menu.add("Clear Merge Plot");
    c.clearSelectedPoints = menu.add("Clear selected Points");
    c.deleteSelectedRun = menu.add("Delete Selected Run");
    c.deleteSelectedRun->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    menu.separator();
    c.syncEvents = menu.add("Sync Events");
    // The submenu's checkable items hold their checked state themselves; the window reads and
    // restores it with the settings.
    MenuBuilder options = menu.submenu("Merge Options");
    c.depthStepValue = options.add("Depth Step Value (LAS file)");
    c.includePseudoDensity = options.addCheckable("Include Pseudo-Density");
    c.useToolString = options.addCheckable("Use Tool String");
}

void buildUtilityMenu(MainCommands& c, QMenuBar& bar) {
    c.utilityMenu = bar.addMenu(text("&Utility"));
    MenuBuilder menu(c.utilityMenu, c);
    c.startTimes = menu.add("&Start Times");
    MenuBuilder dateFormat = menu.submenu("Date Format");
    c.dateYearMonthDay = dateFormat.add("yyyy/mm/dd");
    c.dateMonthDayYear = dateFormat.add("mm/dd/yyyy");
    c.dateDayMonthYear = dateFormat.add("dd/mm/yyyy");
    MenuBuilder units = menu.submenu("Depth Units");
    // Feet and Meters are independent checkable items; the window's setDepthUnits checks one and
    // unchecks the other.
    c.feet = units.addCheckable("Feet");
    c.meters = units.addCheckable("Meters");
    MenuBuilder reduce = menu.submenu("Reduce");
    c.reduceDepth = reduce.add("Depth");
    c.reducePressure = reduce.add("Pressure");
    c.reduceCclRtd = reduce.add("CCL && RTD");
    menu.separator();
    c.cclGain = menu.add("CCL Gain");
    // Quick Tool is the one action added as pending, so it never becomes enabled.
    c.quickTool = menu.addPending("Quick Tool");
}

// Must run after buildFileMenu and buildMergeMenu, because it adds actions those menus created.
void buildToolBar(MainCommands& c, QMainWindow& window) {
    c.toolBar = window.addToolBar(text("Tools"));
    c.toolBar->setObjectName(QStringLiteral("ToolBar1"));
    c.toolBar->setMovable(false);
    c.toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // This tool bar button has its own action, owned by the window and in no menu. The window
    // connects it to the same save as "Save LAS file".
    c.saveLasButton = new QAction(text("Save LAS"), &window);
    c.syncEvents->setToolTip(text("ynchronize labelled events with the selected Depth End Point"));
    // The list order is the button order on the tool bar.
    for (QAction* action :
         {c.depthFile, c.rvxFile, c.pressure, c.collarRtd, c.spinnerFile, c.temperature, c.clear,
          c.mergeAll, c.syncEvents, c.saveLasButton, c.exit}) {
        c.toolBar->addAction(action);
    }
}

}  // namespace

// Menus are added left to right in the order called. "&About" is a bare action on the menu bar
// with no menu under it.
MainCommands createMainCommands(QMainWindow& window) {
    MainCommands commands;
    QMenuBar& bar = *window.menuBar();
    buildFileMenu(commands, bar);
    buildGraphsMenu(commands, bar);
    buildMergeMenu(commands, bar);
    buildUtilityMenu(commands, bar);
    commands.reportMenu = bar.addMenu(text("Report"));
    commands.prepareReport = commands.reportMenu->addAction(text("Prepare Report"));
    commands.about = bar.addAction(text("&About"));
    buildToolBar(commands, window);
    // Pending actions start disabled even before the window's first updateCommands.
    for (QAction* action : commands.pending) action->setEnabled(false);
    return commands;
}

}  // namespace veltrix
