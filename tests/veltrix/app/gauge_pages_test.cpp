/*
 * Qt Test cases that drive a shown main window through its commands and load RVX, gauge and depth
 * fixtures through the scripted port's path queue. They check which gauge tabs appear, what the
 * charts and grids hold, what the status panels read under the mouse, and how the Start Times form
 * treats file names and tie points. GaugeStart extends Start by showing the window, so the charts
 * have real pixel geometry when pointOf and moveMouse turn data coordinates into synthetic mouse
 * events. Each test owns its own temporary folder and window. A modal form is driven by a
 * zero-delay timer queued before the command that opens it.
 */
#include <QAbstractItemModel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "tests/veltrix/app/window_start.h"
#include "veltrix/app/base_time_chart.h"
#include "veltrix/app/ccl_chart.h"
#include "veltrix/app/chart_support.h"
#include "veltrix/app/date_time_conversion.h"
#include "veltrix/app/gauge_pages.h"
#include "veltrix/app/pressure_chart.h"
#include "veltrix/app/spinner_chart.h"
#include "veltrix/app/start_times_form.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
using testing::Start;

// The path is assembled from the RVX_FIXTURES_DIR macro at compile time, so "rvx/nulls.rvx"
// becomes that directory plus "/rvx/nulls.rvx".
QString fixture(const char* name) {
    return QStringLiteral(RVX_FIXTURES_DIR "/") + QLatin1String(name);
}

// A copy the test may change (the Start Times form rewrites the files it shifts).
QString copyOf(const QTemporaryDir& folder, const char* name) {
    // The copy sits under its base name directly in the temporary folder, so any rewrite touches
    // the copy and never the shared fixture.
    const QString copy = folder.filePath(QFileInfo(fixture(name)).fileName());
    QFile::copy(fixture(name), copy);
    return copy;
}

// A window shown, so that its charts have their size.
struct GaugeStart : Start {
    // Waiting for exposure gives the charts their laid-out size before pointOf maps data to
    // pixels.
    explicit GaugeStart(const QString& folder) : Start(folder) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // The path must be queued before the trigger because the command's file dialog pops it from
    // port.paths during the call. An empty queue would make the dialog return nullopt, which acts
    // as a cancel.
    void load(QAction* command, const QString& path) {
        port.paths.push_back(path.toStdString());
        command->trigger();
    }
    QString tab(TVedadizizo::Tab tab) { return window->pages().tabText(tab); }
    GaugePages& gauges() { return window->gaugePages(); }
};

// The point of the chart where a time and a value of its axes are drawn.
QPoint pointOf(QCustomPlot& chart, QCPAxis& valueAxis, rvx::DateTime time, double value) {
    // The replot brings axis ranges and layout up to date so coordToPixel matches the loaded data.
    // Time goes through chartSecondsFromDateTime because the x axis works in chart seconds. The
    // value goes through whichever axis the caller passes, yAxis or yAxis2.
    chart.replot();
    return {static_cast<int>(chart.xAxis->coordToPixel(chartSecondsFromDateTime(time))),
            static_cast<int>(valueAxis.coordToPixel(value))};
}

void moveMouse(QWidget& chart, QPoint at) {
    // The event is sent synchronously with no button held, so the chart's hover handling runs
    // before sendEvent returns and the status panels can be checked at once.
    QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&chart, &move);
}

// Halfway between two points of a data set, so that the search picks the first of them.
rvx::DateTime between(const DataSet& set, std::size_t index) {
    // With x values 10 at index 1 and 20 at index 2, this gives 15, which lies nearer neither
    // point and is expected to resolve to index 1.
    return (set.x(index) + set.x(index + 1)) / 2;
}

}  // namespace

class GaugePagesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Loads the RVX fixture that has no spinner readings, then checks tab visibility, the
    // two-point pressure chart and grid, the well info rows, the job log, the tool string and
    // chart switching.
    void rvxFileBringsUpTheTabsOfItsDataWithItsRowsAndTools() {
        const QTemporaryDir folder;
        GaugeStart start(folder.path());
        start.load(start.window->commands().rvxFile, fixture("rvx/nulls.rvx"));
        const Job& job = start.window->job();
        QVERIFY(job.flags.rvxLoaded);
        // Every disable during loading must have been matched by an enable, or the menus would
        // stay unusable.
        QVERIFY(start.port.commandsBalanced());
        QTabWidget& pages = start.window->pages();
        QVERIFY(pages.isTabVisible(TVedadizizo::PressureTab));
        QVERIFY(pages.isTabVisible(TVedadizizo::CclTab));
        QVERIFY(!pages.isTabVisible(TVedadizizo::SpinnerTab));  // no spinner readings
        QVERIFY(pages.isTabVisible(TVedadizizo::ReportInfoTab));
        QCOMPARE(start.tab(TVedadizizo::CclTab), QStringLiteral("CCL/RTD Data"));
        QCOMPARE(pages.currentIndex(), int(TVedadizizo::PressureTab));
        QCOMPARE(start.window->currentChart(), int(TVedadizizo::PressureCode));
        QCOMPARE(start.gauges().pressureChart().graph(0)->dataCount(), 2);
        QCOMPARE(start.gauges().pressureChart().yAxis->label(), QStringLiteral("Pressure (psiA)"));
        QCOMPARE(start.gauges().pressureGrid().model()->rowCount(), 2);

        const WellInfo& info = start.window->wellInfo();
        // The RVX rows are appended after the existing well info rows, so they are addressed from
        // the last row backwards.
        const int last = info.rowCount() - 1;
        QCOMPARE(info.cell(last - 1, WellInfo::LabelColumn), std::string("RVX File"));
        QCOMPARE(info.cell(last, WellInfo::LabelColumn), std::string("RVX Start Time"));
        QCOMPARE(start.window->jobLog().cell(0, JobLog::CommentsColumn),
                 std::string("Gauge Start Time"));
        QCOMPARE(start.window->jobLog().rowCount(), 2);
        QCOMPARE(job.toolString.bars().size(), std::size_t(5));

        start.window->commands().cclAndBht->trigger();
        QCOMPARE(start.window->currentChart(), int(TVedadizizo::CclCode));
        // The spinner tab is hidden, so the spinner command leaves the current chart on CCL.
        start.window->commands().spinner->trigger();  // nothing to show
        QCOMPARE(start.window->currentChart(), int(TVedadizizo::CclCode));
        start.window->commands().pressureTemperature->trigger();
        QCOMPARE(start.window->currentChart(), int(TVedadizizo::PressureCode));
    }

    void anRvxFileWithSpinnerReadingsStillLeavesThePressureInFront() {
        const QTemporaryDir folder;
        GaugeStart start(folder.path());
        start.load(start.window->commands().rvxFile, fixture("rvx/comie_real_time.rvx"));
        QTabWidget& pages = start.window->pages();
        QVERIFY(pages.isTabVisible(TVedadizizo::SpinnerTab));
        QVERIFY(pages.isTabVisible(TVedadizizo::CclTab));
        QCOMPARE(pages.currentIndex(), int(TVedadizizo::PressureTab));
        QCOMPARE(start.gauges().spinnerChart().graph(0)->dataCount(), 2);
        QCOMPARE(start.gauges().spinnerChart().yAxis->label(), QStringLiteral("Rev"));
        QCOMPARE(start.gauges().spinnerGrid().model()->rowCount(), 2);
    }

    // Loading only temperature readings relabels the CCL tab and hides graph 0, while graph 1 on
    // yAxis2 carries the two temperature points.
    void aTemperatureOnlyFileShowsTheTemperatureTabWithoutCcl() {
        const QTemporaryDir folder;
        GaugeStart start(folder.path());
        start.load(start.window->commands().temperature, fixture("gauge/temperature_only.trec"));
        QCOMPARE(start.tab(TVedadizizo::CclTab), QStringLiteral("Temperature"));
        QCOMPARE(start.window->pages().currentIndex(), int(TVedadizizo::CclTab));
        CclChart& chart = start.gauges().cclChart();
        QVERIFY(!chart.graph(0)->visible());
        QCOMPARE(chart.graph(1)->dataCount(), 2);
        QCOMPARE(chart.yAxis2->label(), QStringLiteral("Temperature (DegF)"));
        QCOMPARE(start.window->job().toolString.bars().back().label, std::string("RTD"));
    }

    void readOutsAndTheSpinnerGridFollowTheMouse() {
        const QTemporaryDir folder;
        GaugeStart start(folder.path());
        start.load(start.window->commands().pressure, fixture("gauge/gauge_blank_line4.rec"));
        PressureChart& chart3 = start.gauges().pressureChart();
        const DataSet& pressure = start.window->job().data.Pressure;
        // The mouse sits midway between pressure points 1 and 2 at point 1's value, so the readout
        // must name point 1.
        moveMouse(chart3, pointOf(chart3, *chart3.yAxis, between(pressure, 1), pressure.y(1)));
        QCOMPARE(start.window->statusPanel(0).text(),
                 QStringLiteral("Pressure: ") + readoutNumber(pressure.y(1)) + " psiA");
        QCOMPARE(start.window->statusPanel(1).text(),
                 QStringLiteral("Temperature: ") + readoutNumber(25.3) + " DegC");
        QCOMPARE(start.window->statusPanel(2).text(),
                 QStringLiteral("Press Ctrl+LeftMouse to Select a Stop Gradient...!"));

        // The spinner file loads into the same window after the pressure file with no Clear in
        // between.
        start.load(start.window->commands().spinnerFile, fixture("gauge/spinner.rec"));
        SpinnerChart& spinner = start.gauges().spinnerChart();
        const DataSet& rates = start.window->job().data.Spinner;
        const QPoint over = pointOf(spinner, *spinner.yAxis, between(rates, 1), rates.y(1));
        moveMouse(spinner, over);
        QCOMPARE(start.window->statusPanel(0).text(),
                 QStringLiteral("rev/sec: ") + readoutNumber(2.25));
        QVERIFY(start.window->statusPanel(2).text().startsWith(QStringLiteral("Time: ")));
        // Releasing the left button over the hovered point selects row 1 of the spinner grid, the
        // same index the readout used.
        QTest::mouseRelease(&spinner, Qt::LeftButton, Qt::NoModifier, over);
        QCOMPARE(start.gauges().spinnerGrid().currentIndex().row(), 1);
        QCOMPARE(spinner.yAxis->label(), QStringLiteral("Rev/sec"));
    }

    void theFormNamesTheRvxFileForEveryGaugeAndCancelChangesNothing() {
        const QTemporaryDir folder;
        GaugeStart start(folder.path());
        // Working on a copy lets the byte comparison at the end detect any rewrite by the form.
        const QString rvxFile = copyOf(folder, "rvx/nulls.rvx");
        start.load(start.window->commands().rvxFile, rvxFile);
        const Job& job = start.window->job();
        const double firstTime = job.data.Pressure.x(0);
        QFile file(rvxFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        QStringList fileNames;
        // The trigger below blocks inside the modal form, so this zero-delay timer runs once the
        // form's event loop is up. It reads the four file name boxes, edits the CCL start and then
        // cancels. If no modal form is active, it returns untouched and the comparisons fail.
        QTimer::singleShot(0, [&fileNames] {
            auto* form = qobject_cast<StartTimesForm*>(QApplication::activeModalWidget());
            if (!form) return;
            for (auto group : {StartTimesForm::DepthGroup, StartTimesForm::PressureGroup,
                               StartTimesForm::CclGroup, StartTimesForm::SpinnerGroup}) {
                fileNames << form->fileNameBox(group).text();
            }
            form->startBox(StartTimesForm::CclGroup).setText(QStringLiteral("01/01/2030 00:00:00"));
            form->cancelButton().click();
        });
        start.window->commands().startTimes->trigger();
        // Only an RVX file was loaded, so the depth group names no file, while the pressure, CCL
        // and spinner groups all name the RVX copy.
        QCOMPARE(fileNames, QStringList({QString(), rvxFile, rvxFile, rvxFile}));
        // Cancel must discard the edited CCL start: the first pressure time and the file bytes
        // stay as they were.
        QCOMPARE(job.data.Pressure.x(0), firstTime);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }

    void tiePointsGiveTheRecommendedDepthStartThatTheFormApplies() {
        const QTemporaryDir folder;
        GaugeStart start(folder.path());
        // The depth file is copied because the form writes its new start time back into the file,
        // and the test reads that file back later.
        const QString depthFile = copyOf(folder, "depth/qz_secs.dep");
        start.loadDepthFile(depthFile);
        start.load(start.window->commands().collarRtd, copyOf(folder, "gauge/ccl_rtd.rec"));
        const Job& job = start.window->job();

        // Depth point 1 lies 6 s after the start, CCL point 1 one second after it.
        start.window->commands().baseTime->trigger();
        BaseTimeChart& chart2 = start.window->baseTimeChart();
        // Two Yes answers are queued, one for each tie point confirmation. The later count of two
        // YesNo events shows that both were asked.
        start.port.answers = {true, true};
        // Shift with the left button on the base time chart picks depth point 1 as the depth tie
        // point. Control with the left button on the CCL chart picks the CCL tie point.
        QTest::mouseClick(
            &chart2, Qt::LeftButton, Qt::ShiftModifier,
            pointOf(chart2, *chart2.yAxis2, between(job.data.Depth, 1), job.data.Depth.y(1)));
        QCOMPARE(job.depthTiePoint, std::size_t(1));
        QVERIFY(chart2.tieMark().visible());
        start.window->commands().cclAndBht->trigger();
        CclChart& ccl = start.gauges().cclChart();
        QTest::mouseClick(&ccl, Qt::LeftButton, Qt::ControlModifier,
                          pointOf(ccl, *ccl.yAxis, between(job.data.CCL, 1), job.data.CCL.y(1)));
        QCOMPARE(job.cclTiePoint, std::size_t(1));
        QVERIFY(ccl.tieMark().visible());
        QCOMPARE(start.port.textsOf(Kind::YesNo).size(), std::size_t(2));

        const rvx::DateTime depthStart = job.starts.depthCurrent;
        const rvx::DateTime depthTime = job.data.Depth.x(1);
        QString recommendation;
        // The form closes whatever it shows, so a failure cannot leave it waiting.
        QTimer::singleShot(0, [&recommendation] {
            auto* form = qobject_cast<StartTimesForm*>(QApplication::activeModalWidget());
            if (!form) return;
            if (form->recommendedButton().isVisible()) {
                recommendation = form->recommendedButton().text();
            }
            form->recommendedButton().click();
            form->okButton().click();
        });
        start.window->commands().startTimes->trigger();
        QVERIFY(recommendation.startsWith(QStringLiteral("Recomended time: ")));
        // The depth clock moved so that the two tie points coincide.
        QVERIFY(std::abs(job.data.Depth.x(1) - job.data.CCL.x(1)) < 1e-9);
        // The depth start moved by exactly as much as depth point 1, so the whole depth series
        // shifted by one offset.
        QVERIFY(std::abs((job.starts.depthCurrent - depthStart) -
                         (job.data.Depth.x(1) - depthTime)) < 1e-9);
        QFile file(depthFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The copied depth file now carries the rewritten start line.
        QVERIFY(file.readAll().contains("Start Time:2024/01/15 09:59:55"));
        QCOMPARE(start.window->pages().currentIndex(), int(TVedadizizo::DepthTab));
        // Only the first start's note that the well information template was missing.
        QCOMPARE(start.port.textsOf(Kind::Error).size(), std::size_t(1));
    }
};

}  // namespace veltrix

// QTEST_MAIN provides a main that creates the application and runs the private slots in order. The
// moc include is needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(veltrix::GaugePagesTest)
#include "gauge_pages_test.moc"
