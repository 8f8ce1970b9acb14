/*
 * Drives the merge pages of the main window as a user would. MergedStart opens a window in a
 * temporary folder, loads the down-stop-up depth record and optionally an RVX file, then triggers
 * Merge all. Each test then picks points with simulated mouse releases on the whole-merge chart.
 * Answers to yes/no questions, file paths and typed texts are queued on the scripted port before
 * the action that asks for them, and the tests read back the job, chart series, status panels and
 * command states. One test compares the saved LAS file byte for byte with the command-line tool's
 * output for the same run.
 */
#include <QCheckBox>
#include <QTemporaryDir>
#include <QtTest>

#include "common/text_file.h"
#include "tests/veltrix/app/logged_job.h"
#include "tests/veltrix/app/window_start.h"
#include "tests/veltrix/cli/cli_run.h"
#include "veltrix/app/date_time_conversion.h"
#include "veltrix/app/merge_pages.h"
#include "veltrix/merge/las_document.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
using testing::Start;

// Down from 100 ft to 300 ft, twenty seconds at rest, and back up; a point every 2 s.
const QString downStopUp = QStringLiteral(RVX_FIXTURES_DIR "/merge/down_stop_up.rec");

// The pixel of the point after `index` of the depth record, where the chart finds `index`.
QPoint depthPointPixel(MergeChart& chart, const DataSet& depth, std::size_t index) {
    // replot comes first so the axes hold their current ranges and coordToPixel maps the record's
    // time and depth to where the point is drawn.
    chart.replot();
    return {
        static_cast<int>(chart.xAxis->coordToPixel(chartSecondsFromDateTime(depth.x(index + 1)))),
        static_cast<int>(chart.axis(DepthAxis).coordToPixel(depth.y(index + 1)))};
}

// Releases the mouse there, which picks `index`.
void releaseOnDepthPoint(MergeChart& chart, const DataSet& depth, std::size_t index,
                         Qt::KeyboardModifiers modifiers) {
    QTest::mouseRelease(&chart, Qt::LeftButton, modifiers, depthPointPixel(chart, depth, index));
}

// The tool string's RVX data file of that trip: a sample every 3 s of every gauge.
const QString downStopUpRvx = QStringLiteral(RVX_FIXTURES_DIR "/merge/down_stop_up.rvx");

// A window with the depth record (and an RVX file when one is named) loaded and merged, shown so
// the charts have their size.
struct MergedStart : Start {
    explicit MergedStart(const QString& folder, const QString& rvxFile = {}) : Start(folder) {
        window->show();
        loadDepthFile(downStopUp);
        // An empty name, the default, skips the RVX load; otherwise the path is queued before the
        // trigger so the command's file dialog takes it from the port.
        if (!rvxFile.isEmpty()) {
            port.paths.push_back(rvxFile.toStdString());
            window->commands().rvxFile->trigger();
        }
        // Merge all runs last so that the merge covers the RVX gauges too when a file was loaded.
        window->commands().mergeAll->trigger();
    }

    MergePages& merge() { return window->mergePages(); }

    QPoint pixelBefore(std::size_t index) {
        // Gives the pixel of point index + 1, the place where a move or release reads as point
        // index.
        return depthPointPixel(merge().wholeMerge(), window->job().data.Depth, index);
    }

    void pick(std::size_t index, Qt::KeyboardModifiers modifiers) {
        releaseOnDepthPoint(merge().wholeMerge(), window->job().data.Depth, index, modifiers);
    }

    void moveMouse(const QPointF& mouse) {
        MergeChart& chart = merge().wholeMerge();
        // No button is held, so the event only drives the read-outs and hint that the tests check
        // through the status panels.
        QMouseEvent move(QEvent::MouseMove, mouse, chart.mapToGlobal(mouse), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);
    }

    // Judging by the texts the tests expect, panels 0 and 1 hold the read-outs and panel 2 the
    // hint on what a click would do.
    QString panel(int index) { return window->statusPanel(index).text(); }

    // Picks a run from point `first` to point `last` with Ctrl, answering Yes twice.
    void pickRun(std::size_t first, std::size_t last) {
        // The answers are appended rather than replacing the queue, so answers a test queued
        // earlier stay ahead of these two.
        port.answers.insert(port.answers.end(), {true, true});
        pick(first, Qt::ControlModifier);
        pick(last, Qt::ControlModifier);
    }
};

}  // namespace

class MergePagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mergeAllShowsTheWholeMergeChartWithTheSeriesThatHaveData() {
        const QTemporaryDir folder;
        MergedStart start(folder.path());
        // With only the depth record loaded, tension shows while the pressure graph and its axis
        // stay hidden.
        QVERIFY(start.window->job().flags.merged);
        QCOMPARE(start.window->pages().currentWidget(), &start.merge());
        QCOMPARE(start.merge().currentIndex(), int(MergePages::WholeMergePage));
        QCOMPARE(start.window->currentChart(), int(TVedadizizo::WholeMergeCode));
        const MergeChart& chart = start.merge().wholeMerge();
        QCOMPARE(chart.graph(MergeChart::Depth_m).dataCount(), 211);
        QVERIFY(chart.graph(MergeChart::Tension_m).visible());
        QVERIFY(!chart.graph(MergeChart::Pressure_m).visible());
        QVERIFY(!chart.axis(PressureAxis).visible());
        const MainCommands& c = start.window->commands();
        // Saving LAS needs a merged run, so it stays off right after Merge all while the merge
        // commands are all on.
        QVERIFY(!c.saveLasFile->isEnabled());
        for (QAction* command : {c.mergeAll, c.mergePlotBaseTime, c.mergePlotBaseDepth,
                                 c.clearMergePlot, c.clearSelectedPoints, c.deleteSelectedRun,
                                 c.depthStepValue, c.includePseudoDensity}) {
            QVERIFY2(command->isEnabled(), qPrintable(command->text()));
        }
        QVERIFY(c.toolBar->actions().contains(c.mergeAll));
        QVERIFY(c.toolBar->actions().contains(c.saveLasButton));
    }

    void twoPointsPickedWithCtrlMergeTheRunAndItsLasFileCanBeSaved() {
        const QTemporaryDir folder;
        MergedStart start(folder.path());
        // The Ctrl-picks at points 10 and 90 consume the two Yes answers queued by pickRun and
        // build the merged run.
        start.pickRun(10, 90);
        const Job& job = start.window->job();
        QCOMPARE(job.selection.SelRunXY1, 10);
        QCOMPARE(job.selection.SelRunXY2, 90);
        QCOMPARE(job.mergeRun.records.size(), std::size_t(1582));  // 120 ft to 278.1 ft
        QCOMPARE(start.merge().currentIndex(), int(MergePages::SelectedRunPage));
        const SelectedRunChart& chart5 = start.merge().selectedRun();
        // The run's 1582 records also fill series 1 of the selected-run chart, one point per
        // record.
        QCOMPARE(chart5.series(1).dataCount(), 1582);
        QVERIFY(chart5.series(2).visible());
        QVERIFY(!chart5.series(4).visible());
        QVERIFY(start.window->commands().saveLasFile->isEnabled());

        const std::string path = folder.filePath(QStringLiteral("run.las")).toStdString();
        // The save dialog is answered by queuing the path before the toolbar button triggers the
        // save.
        start.port.paths.push_back(path);
        start.window->commands().saveLasButton->trigger();
        const rvx::Result<std::string> written = rvx::readTextFile(path);
        QVERIFY(written.ok());
        QVERIFY(written->starts_with("~VERSION INFORMATION\r\n"));
        QVERIFY(written->find(" LTEN.lbs") != std::string::npos);
        QVERIFY(start.port.commandsBalanced());
        QCOMPARE(start.port.textsOf(Kind::Error).size(), std::size_t(1));  // no template yet
    }

    void theSelectedRunReadsOutTheSeriesNearestTheMouse() {
        const QTemporaryDir folder;
        MergedStart start(folder.path());
        start.pickRun(10, 90);
        SelectedRunChart& chart5 = start.merge().selectedRun();
        // Replotting first lets the selected-run chart's axes map record 800's tension and depth
        // to current pixels.
        chart5.replot();
        const MergeRecord& record = start.window->job().mergeRun.records[800];
        // On this chart, series 2 puts tension on its key axis across and depth on the y axis, so
        // the mouse goes to record 800's tension across and its depth down.
        const QPointF mouse(chart5.series(2).keyAxis()->coordToPixel(record.tension),
                            chart5.yAxis->coordToPixel(record.depth));
        QMouseEvent move(QEvent::MouseMove, mouse, chart5.mapToGlobal(mouse), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart5, &move);
        // Within a pixel of record 800: 200 ft, tension 525 lbs.
        QVERIFY(start.window->statusPanel(0).text().startsWith(QStringLiteral("Tension: 52")));
        QVERIFY(start.window->statusPanel(0).text().endsWith(QStringLiteral(" lbs")));
        // Only the leading digits are compared, so a read-out a pixel away from record 800 still
        // passes.
        QVERIFY(start.window->statusPanel(1).text().startsWith(QStringLiteral("Depth: 20")));
        QVERIFY(start.window->statusPanel(1).text().endsWith(
            QString::fromStdString(start.window->job().units.depth)));
    }

    void theWholeMergeChartReadsOutThePointAndTellsWhatAClickWouldDo() {
        const QTemporaryDir folder;
        MergedStart start(folder.path());
        const QString sync = QStringLiteral(" or Shift+LeftMouse for Sync point");
        // pixelBefore(10) lands on point 11, which the chart reads as point 10, at 120.00.
        start.moveMouse(start.pixelBefore(10));
        QCOMPARE(start.panel(0), QStringLiteral("Depth: 120.00 ") +
                                     QString::fromStdString(start.window->job().units.depth));
        QCOMPARE(start.panel(1), QStringLiteral("Time: 08:30:20 AM"));
        QCOMPARE(start.panel(2), "Press Ctrl+LeftMouse to Select Start point " + sync);

        // One Yes answer per pick: once the start point is accepted, the hint moves on to asking
        // for the end point.
        start.port.answers = {true};
        start.pick(10, Qt::ControlModifier);
        start.moveMouse(start.pixelBefore(50));
        QCOMPARE(start.panel(2), "Press Ctrl+LeftMouse to Select End point " + sync);

        start.port.answers = {true};
        start.pick(90, Qt::ControlModifier);
        // After both picks the run is selected, and mergePlotBaseTime is triggered before the next
        // move is read.
        start.window->commands().mergePlotBaseTime->trigger();
        start.moveMouse(start.pixelBefore(50));
        QCOMPARE(start.panel(2), "You have already a Period Selected" + sync);

        // Past the last point there is nothing to read: the read-outs clear and panel 3 goes
        // back to the project name, none yet.
        const QRect plot = start.merge().wholeMerge().axisRect()->rect();
        start.moveMouse(QPointF(plot.right() + 5, plot.center().y()));
        QCOMPARE(start.panel(0), QString());
        QCOMPARE(start.panel(1), QString());
        QCOMPARE(start.panel(2), QString());
    }

    void theCrosshairFollowsWhicheverMergeChartIsShown() {
        const QTemporaryDir folder;
        MergedStart start(folder.path());
        start.pickRun(10, 90);
        const MergeChart& chart4 = start.merge().wholeMerge();
        const SelectedRunChart& chart5 = start.merge().selectedRun();
        // The item counts are taken before the crosshair is on, so each check sees the two
        // crosshair lines as +2.
        const int items4 = chart4.itemCount();
        const int items5 = chart5.itemCount();
        auto* box = start.window->findChild<QCheckBox*>(QStringLiteral("CheckBoxCrosshair"));
        // After pickRun the selected-run chart is shown, so the crosshair goes there and not to
        // the whole-merge chart.
        box->setChecked(true);
        QCOMPARE(chart5.itemCount(), items5 + 2);  // both lines
        QCOMPARE(chart4.itemCount(), items4);
        // Switching back to the whole-merge plot moves both lines over to chart 4 and off chart 5.
        start.window->commands().mergePlotBaseTime->trigger();
        QCOMPARE(chart4.itemCount(), items4 + 2);
        QCOMPARE(chart5.itemCount(), items5);
        // Unchecking takes the lines off the chart that shows them.
        box->setChecked(false);
        QCOMPARE(chart4.itemCount(), items4);
    }

    void theSavedLasFileEqualsTheCommandLinesForTheSameRun() {
        const QTemporaryDir folder;
        // The RVX file is loaded before Merge all, so its gauges enter the merge and both outputs
        // carry them.
        MergedStart start(folder.path(), downStopUpRvx);
        QVERIFY(start.window->job().flags.rvxLoaded);
        // Pseudo-density is switched on before the run is picked, matching --pseudo-density on the
        // command line.
        start.window->commands().includePseudoDensity->setChecked(true);
        start.pickRun(10, 90);
        const std::string windowLas = folder.filePath(QStringLiteral("window.las")).toStdString();
        start.port.paths.push_back(windowLas);
        start.window->commands().saveLasFile->trigger();

        const std::string cliLas = folder.filePath(QStringLiteral("cli.las")).toStdString();
        // The command line repeats the window's steps with the same depth and RVX files, run 10:90
        // and pseudo-density, so the two LAS files must match exactly.
        const testing::CliRun run = testing::runVeltrixCli(
            "merge --depth " + downStopUp.toStdString() + " --rvx " + downStopUpRvx.toStdString() +
            " --run 10:90 --pseudo-density --las " + cliLas);
        QCOMPARE(run.status, 0);
        const rvx::Result<std::string> fromWindow = rvx::readTextFile(windowLas);
        const rvx::Result<std::string> fromCli = rvx::readTextFile(cliLas);
        QVERIFY(fromWindow.ok() && fromCli.ok());
        // Every gauge of the RVX file is a column, pseudo-density and differential temperature too.
        QVERIFY(fromWindow->find("CTP        TEMP   PSEUDO-DENSITY   DIFFERENTIAL-TEMP\r\n") !=
                std::string::npos);
        QVERIFY(*fromWindow == *fromCli);
    }

    void aShiftPickStoresTheEndWithoutMerging() {
        const QTemporaryDir folder;
        MergedStart start(folder.path());
        // Shift picks store a run without merging it: after the two Yes answers the run is
        // defined, but mergeRun stays empty and the selected-run page stays hidden.
        start.port.answers = {true, true};
        start.pick(10, Qt::ShiftModifier);
        start.pick(90, Qt::ShiftModifier);
        QVERIFY(start.window->job().selection.runDefined());
        QVERIFY(start.window->job().mergeRun.empty());
        QVERIFY(!start.merge().isTabVisible(MergePages::SelectedRunPage));
        // With no merged run, the depth-based plot command only beeps, once.
        start.window->commands().mergePlotBaseDepth->trigger();
        QCOMPARE(start.port.textsOf(Kind::Sound).size(), std::size_t(1));
    }

    void deletingTheRunOrClearingThePlotTakesTheRunAndItsSavingAway() {
        const QTemporaryDir folder;
        MergedStart start(folder.path());
        start.pickRun(10, 90);
        // Deleting the run empties the selected-run chart, hides its tab, goes back to the whole
        // merge and disables Save LAS.
        start.window->commands().deleteSelectedRun->trigger();
        QVERIFY(!start.merge().isTabVisible(MergePages::SelectedRunPage));
        QCOMPARE(start.merge().selectedRun().series(1).dataCount(), 0);
        QCOMPARE(start.merge().currentIndex(), int(MergePages::WholeMergePage));
        QVERIFY(!start.window->commands().saveLasFile->isEnabled());

        // A second run is picked so that clearMergePlot is seen removing a merged run too: the job
        // is no longer merged, the merge pages' tab hides and the whole-merge depth graph empties.
        start.pickRun(10, 90);
        start.window->commands().clearMergePlot->trigger();
        QVERIFY(!start.window->job().flags.merged);
        QVERIFY(!start.window->pages().isTabVisible(start.window->pages().indexOf(&start.merge())));
        QCOMPARE(start.merge().wholeMerge().graph(MergeChart::Depth_m).dataCount(), 0);
        QVERIFY(!start.window->commands().saveLasButton->isEnabled());
    }

    void includePseudoDensityShowsNoDifferencesWithoutPressureOrTemperature() {
        const QTemporaryDir folder;
        MergedStart start(folder.path());
        start.pickRun(10, 90);
        const SelectedRunChart& chart5 = start.merge().selectedRun();
        QAction* include = start.window->commands().includePseudoDensity;
        // Whether the option is off or on, series 7 stays hidden, since the depth record alone has
        // nothing to difference.
        include->setChecked(false);
        QVERIFY(!chart5.series(7).visible());
        include->setChecked(true);
        QVERIFY(start.window->job().includePseudoDensity);
        // No pressure or temperature data: nothing to difference.
        QVERIFY(!chart5.series(7).visible());
        QVERIFY(!chart5.series(8).visible());
    }

    void includePseudoDensityShowsTheDifferencesOfARunWithPressureAndTemperature() {
        // This test builds MergePages directly over the logged job, which carries pressure and
        // temperature, and clears merged before calling mergeAll.
        Job job = testing::loggedJob();
        job.flags.merged = false;
        rvx::testing::ScriptedUserPort port;
        // The test later reads job.selection and job.mergeRun from this local job, which the pages
        // fill in as the picks arrive.
        MergePages pages(job, port, nullptr);
        pages.resize(1000, 600);
        pages.show();
        pages.mergeAll();
        // Ctrl-clicks on points 20 and 160 of the depth record: down from 520 ft.
        port.answers = {true, true};
        for (const std::size_t index : {20, 160}) {
            releaseOnDepthPoint(pages.wholeMerge(), job.data.Depth, index, Qt::ControlModifier);
        }
        QCOMPARE(job.selection.SelRunXY2, 160);
        QVERIFY(!job.mergeRun.empty());
        SelectedRunChart& chart5 = pages.selectedRun();
        QVERIFY(!chart5.series(7).visible());
        QVERIFY(!chart5.series(8).visible());
        QVERIFY(!chart5.shownCurves().pseudoDensity);

        // For a run with pressure and temperature, turning pseudo-density on shows series 7 and 8,
        // series 7 holds over 1000 points, and shownCurves reports both curves.
        pages.setIncludePseudoDensity(true);
        QVERIFY(chart5.series(7).visible());
        QVERIFY(chart5.series(8).visible());
        QVERIFY(chart5.series(7).dataCount() > 1000);
        const RunCurves shown = chart5.shownCurves();
        QVERIFY(shown.pseudoDensity && shown.differentialTemperature);
    }

    void theDepthStepIsAskedForAndAZeroStepRefused() {
        const QTemporaryDir folder;
        MergedStart start(folder.path());
        // Two typed answers are queued: 0.5 for the first prompt and 0 for the second.
        start.port.texts = {std::string("0.5"), std::string("0")};
        start.window->commands().depthStepValue->trigger();
        QCOMPARE(start.window->job().depthInterval, 0.5);
        start.window->commands().depthStepValue->trigger();
        // A zero step is refused: the interval stays 0.5 and the last error names the lower bound,
        // 0.001.
        QCOMPARE(start.window->job().depthInterval, 0.5);
        QCOMPARE(start.port.textsOf(Kind::Error).back(),
                 std::string("The depth interval must be at least 0.001."));
    }
};

}  // namespace veltrix

QTEST_MAIN(veltrix::MergePagesTest)
#include "merge_pages_test.moc"
