/*
 * Qt Test cases for the main window built through Start with a ScriptedUserPort. They cover the
 * well info template written on first start, which menus open before and after a depth file loads,
 * the refusal of a second depth file, Clear, relabelling to meters, the close prompt, crosshair
 * items on each chart, job log row deletion, the tool string and CCL gain commands, and time chart
 * readouts. Each test owns a temporary folder that serves as the window's folder for the template
 * and settings. Answers are queued on the port before the command that asks.
 */
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFile>
#include <QMouseEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/app/window_start.h"
#include "veltrix/app/base_time_chart.h"
#include "veltrix/app/ccl_chart.h"
#include "veltrix/app/chart_support.h"
#include "veltrix/app/date_time_conversion.h"
#include "veltrix/app/gauge_pages.h"
#include "veltrix/app/job_log_page.h"
#include "veltrix/app/main_window.h"
#include "veltrix/app/pressure_chart.h"
#include "veltrix/app/report_info_pages.h"
#include "veltrix/app/spinner_chart.h"
#include "veltrix/app/tool_string_page.h"

namespace veltrix {
namespace {

using rvx::testing::ScriptedUserPort;
using testing::depthFixture;
using testing::Start;

// Counts CRLF pairs, so a last line without a terminator is not counted. An unopenable file
// returns −1, which fails any comparison with a real count.
int lineCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(file.readAll().count("\r\n"));
}

// Copies a column view into a vector, so it can be compared after the job has changed or been
// cleared.
std::vector<double> values(std::span<const double> column) {
    return {column.begin(), column.end()};
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartWritesTheTemplateAndSecondStartShowsItsRowsAndOneMore() {
        const QTemporaryDir folder;
        const QString templatePath = folder.filePath(QStringLiteral("Well_info.txt"));
        {
            // The inner scope destroys the first window before the second is created, so the
            // second start reads the template the first one wrote.
            Start first(folder.path());
            QCOMPARE(first.port.textsOf(ScriptedUserPort::Kind::Error),
                     std::vector<std::string>{" Well Info file not found    "});
            QCOMPARE(first.window->reportInfo().wellInfoGrid().model()->rowCount(), 22);
            QCOMPARE(lineCount(templatePath), 22);
        }
        // With the template present there is no error, and the grid shows the 22 template rows
        // plus one blank row, 23 in all.
        Start second(folder.path());
        QVERIFY(second.port.textsOf(ScriptedUserPort::Kind::Error).empty());
        QTableView& grid = second.window->reportInfo().wellInfoGrid();
        QCOMPARE(grid.model()->rowCount(), 23);
        QCOMPARE(grid.model()->index(0, 0).data().toString(), QStringLiteral("Company"));
        QCOMPARE(grid.model()->index(22, 0).data().toString(), QString());
        QCOMPARE(grid.columnWidth(1), 480);
    }

    void theStartStateOffersOnlyFilesAndLoadingBringsUpThePages() {
        const QTemporaryDir folder;
        Start start(folder.path());
        const MainCommands& commands = start.window->commands();
        QVERIFY(commands.fileMenu->menuAction()->isEnabled());
        QVERIFY(!commands.graphsMenu->menuAction()->isEnabled());
        QVERIFY(!commands.utilityMenu->menuAction()->isEnabled());
        QVERIFY(!commands.reportMenu->menuAction()->isEnabled());
        QVERIFY(start.window->pages().isHidden());

        // Loading opens the Graphs and Report menus and shows the pages, starting on the depth
        // tab.
        start.loadDepthFile();
        QVERIFY(start.port.commandsBalanced());
        QVERIFY(start.window->job().data.Depth.size() > 2);
        QVERIFY(commands.graphsMenu->menuAction()->isEnabled());
        QVERIFY(commands.reportMenu->menuAction()->isEnabled());
        QVERIFY(!start.window->pages().isHidden());
        QCOMPARE(start.window->pages().tabText(start.window->pages().currentIndex()),
                 QStringLiteral("Depth Data"));
        const WellInfo& info = start.window->wellInfo();
        // Rows 22 and 23 follow the 22 template rows, numbered 0 to 21, and hold the depth file
        // path and its start time.
        QCOMPARE(info.cell(22, WellInfo::LabelColumn), std::string("Depth File"));
        QCOMPARE(info.cell(22, WellInfo::ValueColumn), depthFixture.toStdString());
        QCOMPARE(info.cell(23, WellInfo::LabelColumn), std::string("Depth Start Time"));
        QVERIFY(!info.cell(12, WellInfo::ValueColumn).empty());  // TEST DATE
        QVERIFY(!info.cell(10, WellInfo::ValueColumn).empty());  // GAUGE DEPTH (MD)
    }

    void aSecondDepthFileIsRefusedUntilClear() {
        const QTemporaryDir folder;
        Start start(folder.path());
        start.loadDepthFile();
        const std::size_t points = start.window->job().data.Depth.size();
        start.loadDepthFile();
        // Only one file dialog opened across both loads, so the refusal comes before any second
        // dialog and the depth data keeps its point count.
        QCOMPARE(start.openDialogs(), 1);
        QCOMPARE(
            start.port.textsOf(ScriptedUserPort::Kind::Warning).back(),
            std::string("You must Clear all previously opened files before opening a new one."));
        QCOMPARE(start.window->job().data.Depth.size(), points);
    }

    void clearAnsweredNoChangesNothingAndYesReturnsToTheStartState() {
        const QTemporaryDir folder;
        Start start(folder.path());
        start.loadDepthFile();
        const std::vector<double> depths = values(start.window->job().data.Depth.ys());
        const int wellInfoRows = start.window->wellInfo().rowCount();

        // A No answer must leave the depth values, the well info rows, the loaded flag and the
        // pages unchanged.
        start.port.answers.push_back(false);
        start.window->commands().clear->trigger();
        QCOMPARE(start.port.textsOf(ScriptedUserPort::Kind::YesNo).back(),
                 std::string("Do you really want to Close all open Graphs?"));
        QCOMPARE(values(start.window->job().data.Depth.ys()), depths);
        QCOMPARE(start.window->wellInfo().rowCount(), wellInfoRows);
        QVERIFY(start.window->job().flags.dataLoaded);
        QVERIFY(!start.window->pages().isHidden());

        // A readout is planted in status panel 0 so the test can check that Clear empties it.
        start.window->statusPanel(0).setText(QStringLiteral("Depth: 100.00 ft"));
        start.port.answers.push_back(true);
        start.window->commands().clear->trigger();
        QVERIFY(start.window->statusPanel(0).text().isEmpty());
        QVERIFY(start.window->job().data.Depth.empty());
        QVERIFY(start.window->job().flags.emptyJob);
        QVERIFY(start.window->pages().isHidden());
        QVERIFY(!start.window->commands().graphsMenu->menuAction()->isEnabled());
        // After Clear, the well info holds the template rows plus the one blank row again.
        QCOMPARE(start.window->wellInfo().rowCount(), 23);
        // The same depth file is accepted again after Clear and gives identical values.
        start.loadDepthFile();
        QCOMPARE(values(start.window->job().data.Depth.ys()), depths);
    }

    void metersRelabelsWithoutConverting() {
        const QTemporaryDir folder;
        Start start(folder.path());
        start.loadDepthFile();
        const std::vector<double> depths = values(start.window->job().data.Depth.ys());
        const std::vector<double> speeds = values(start.window->job().data.Speed.xs());
        auto* chart1 = start.window->findChild<QCustomPlot*>(QStringLiteral("Chart1"));
        auto* chart2 = start.window->findChild<QCustomPlot*>(QStringLiteral("Chart2"));
        QVERIFY(chart1 && chart2);

        // Meters only relabels: the stored depths and speeds and the plotted value at point 2
        // match the values read in feet.
        start.window->commands().meters->trigger();
        QVERIFY(start.window->commands().meters->isChecked());
        QVERIFY(!start.window->commands().feet->isChecked());
        QCOMPARE(start.window->job().units.depth, std::string(" m"));
        QCOMPARE(chart1->yAxis->label(), QStringLiteral("Depth m"));
        QCOMPARE(chart2->yAxis2->label(), QStringLiteral("Depth m"));
        QCOMPARE(chart2->yAxis->label(), QStringLiteral("Speed (m/min)"));
        QCOMPARE(values(start.window->job().data.Depth.ys()), depths);
        QCOMPARE(values(start.window->job().data.Speed.xs()), speeds);
        QCOMPARE(chart1->plottable(0)->interface1D()->dataMainValue(2), depths[2]);
    }

    void closingAsksToSaveOnlyWithDataAndKeepsTheWindowUnlessNo() {
        const QTemporaryDir folder;
        const QString settingsPath = folder.filePath(QStringLiteral("QZ_Veltrx.ini"));
        Start start(folder.path());
        start.window->show();
        start.loadDepthFile();

        // Each close pops one answer. Cancel and Yes both keep the window open, and neither writes
        // the settings file. Only No closes the window and writes both the settings and the well
        // info file.
        start.exitAnswers = {YesNoCancel::Cancel, YesNoCancel::Yes};
        QVERIFY(!start.window->close());
        QVERIFY(!start.window->close());
        QVERIFY(!QFile::exists(settingsPath));

        start.exitAnswers = {YesNoCancel::No};
        QVERIFY(start.window->close());
        QVERIFY(QFile::exists(settingsPath));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("Well_info.txt"))));
    }

    void theCrosshairFollowsTheShownDepthChart() {
        const QTemporaryDir folder;
        Start start(folder.path());
        start.window->show();
        start.loadDepthFile();
        auto* chart1 = start.window->findChild<QCustomPlot*>(QStringLiteral("Chart1"));
        auto* chart2 = start.window->findChild<QCustomPlot*>(QStringLiteral("Chart2"));
        auto* box = start.window->findChild<QCheckBox*>(QStringLiteral("CheckBoxCrosshair"));
        QVERIFY(chart1 && chart2 && box && box->isVisible());

        // Chart2 holds the (hidden) tie point mark of its own.
        const int ownItems = chart2->itemCount();
        start.window->commands().baseDepth->trigger();
        // With the depth chart shown, the crosshair puts one line on Chart1. Switching to the time
        // chart moves it: Chart1 drops to none and Chart2 gains two.
        box->setChecked(true);
        QCOMPARE(chart1->itemCount(), 1);  // the horizontal line only
        QCOMPARE(chart2->itemCount(), ownItems);
        start.window->commands().baseTime->trigger();
        QCOMPARE(chart1->itemCount(), 0);
        QCOMPARE(chart2->itemCount(), ownItems + 2);
        box->setChecked(false);
        QCOMPARE(chart2->itemCount(), ownItems);
    }

    void amongTheGaugeChartsOnlyThePressureChartTakesTheCrosshair() {
        const QTemporaryDir folder;
        Start start(folder.path());
        start.window->show();
        const MainCommands& commands = start.window->commands();
        for (auto [command, file] : {std::pair{commands.pressure, "gauge/gauge_blank_line4.rec"},
                                     std::pair{commands.collarRtd, "gauge/ccl_rtd.rec"},
                                     std::pair{commands.spinnerFile, "gauge/spinner.rec"}}) {
            // Each path is queued just before its command, so each file dialog pops its own path.
            start.port.paths.push_back(std::string(RVX_FIXTURES_DIR "/") + file);
            command->trigger();
        }
        GaugePages& gauges = start.window->gaugePages();
        auto* box = start.window->findChild<QCheckBox*>(QStringLiteral("CheckBoxCrosshair"));
        const std::array<std::tuple<QAction*, QCustomPlot*, int>, 3> charts{
            {{commands.pressureTemperature, &gauges.pressureChart(), 2},
             {commands.cclAndBht, &gauges.cclChart(), 0},
             {commands.spinner, &gauges.spinnerChart(), 0}}};
        for (const auto& [command, chart, lines] : charts) {
            // Unchecking before each switch makes checking add lines only to the chart now shown.
            // The pressure chart gains two; the CCL and spinner charts gain none.
            box->setChecked(false);
            command->trigger();
            const int before = chart->itemCount();
            box->setChecked(true);
            QCOMPARE(chart->itemCount() - before, lines);
        }
    }

    void deleteRowAsksWithTheCellTextAndKeepsTheRowCount() {
        const QTemporaryDir folder;
        Start start(folder.path());
        JobLogPage& page = start.window->reportInfo().jobLogPage();
        // After addRow the grid has rows 0 and 1 to fill.
        page.addRow();
        QAbstractItemModel& model = *page.grid().model();
        model.setData(model.index(0, JobLog::CommentsColumn), QStringLiteral("tool at bottom"));
        model.setData(model.index(1, JobLog::CommentsColumn), QStringLiteral("pulling out"));
        page.grid().setCurrentIndex(model.index(0, JobLog::CommentsColumn));

        // The first delete is answered No and keeps row 0. The second is answered Yes: it removes
        // "tool at bottom", moves "pulling out" up and leaves an empty row, so the count stays 2.
        start.port.answers = {false, true};
        page.deleteRow();
        QCOMPARE(start.window->jobLog().cell(0, JobLog::CommentsColumn),
                 std::string("tool at bottom"));
        page.deleteRow();
        QCOMPARE(start.port.textsOf(ScriptedUserPort::Kind::YesNo).back(),
                 std::string("Erase this Row = tool at bottom ?"));
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, JobLog::CommentsColumn).data().toString(),
                 QStringLiteral("pulling out"));
        QCOMPARE(model.index(1, JobLog::CommentsColumn).data().toString(), QString());
    }

    void useToolStringOffersTheToolStringPageAndCclGainAsksForTheGain() {
        const QTemporaryDir folder;
        Start start(folder.path());
        start.loadDepthFile();
        const MainCommands& commands = start.window->commands();
        ReportInfoPages& report = start.window->reportInfo();
        const int page = report.indexOf(&report.toolStringPage());
        QVERIFY(commands.useToolString->isEnabled());
        // The tool string page starts hidden. Each trigger of useToolString toggles the page's
        // visibility and the job's flag together.
        QVERIFY(!report.isTabVisible(page));

        commands.useToolString->trigger();
        QVERIFY(report.isTabVisible(page));
        QCOMPARE(report.currentIndex(), page);
        QVERIFY(start.window->job().useToolString);
        commands.useToolString->trigger();
        QVERIFY(!report.isTabVisible(page));
        QVERIFY(!start.window->job().useToolString);

        // "0" is queued as the entered gain, and the job's gain afterwards reads 0.05.
        start.port.texts.push_back("0");
        commands.cclGain->trigger();
        QCOMPARE(start.port.textsOf(ScriptedUserPort::Kind::TextEntry).back(),
                 std::string("Enter new CCL Gain value."));
        QCOMPARE(start.window->job().cclGain, 0.05);
    }

    void readoutsNameThePointBeforeTheOneUnderTheMouseOnTheTimeChart() {
        const QTemporaryDir folder;
        Start start(folder.path());
        start.window->show();
        start.loadDepthFile();
        start.window->commands().baseTime->trigger();
        auto* chart2 = start.window->findChild<BaseTimeChart*>(QStringLiteral("Chart2"));
        // Exposure and a replot are needed before mapping data to pixels, as in the gauge tests.
        QVERIFY(QTest::qWaitForWindowExposed(start.window.get()));
        chart2->replot();
        const DataSet& depth = start.window->job().data.Depth;
        // The mouse sits midway between depth points 1 and 2 at point 2's height, yet the readout
        // names point 1, the point before the one under the mouse.
        const double between = (depth.x(1) + depth.x(2)) / 2;
        const QPointF mouse(chart2->xAxis->coordToPixel(chartSecondsFromDateTime(between)),
                            chart2->yAxis2->coordToPixel(depth.y(2)));
        QMouseEvent move(QEvent::MouseMove, mouse, chart2->mapToGlobal(mouse), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(chart2, &move);
        QCOMPARE(start.window->statusPanel(0).text(),
                 QStringLiteral("Depth: ") + readoutNumber(depth.y(1)) + " " +
                     QString::fromStdString(start.window->job().units.depth));
        QVERIFY(start.window->statusPanel(1).text().startsWith(QStringLiteral("Time: ")));
    }
};

}  // namespace veltrix

// QTEST_MAIN provides main and runs the slots in order. The moc include is required for the
// Q_OBJECT class defined in this source file.
QTEST_MAIN(veltrix::MainWindowTest)
#include "main_window_test.moc"
