/*
 * Exercises the main window's project handling and gradient stops through Start, which opens the
 * window in a temporary folder with a scripted port for dialogs and answers. The tests cover
 * closing with a save, declining to replace an existing file, and the depth dialog's filter
 * carried across two starts. They also open a legacy project, save it and reopen it intact,
 * getting the same LAS output as the command-line tool. Further tests capture pressure samples as
 * stops with Ctrl and toggle the deviated-well TVD controls. Paths, answers, filters and exit
 * answers are queued before the action that consumes them.
 */
#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "common/date_time.h"
#include "common/ini_file.h"
#include "common/number_format.h"
#include "common/text_file.h"
#include "tests/veltrix/app/window_start.h"
#include "tests/veltrix/cli/cli_run.h"
#include "veltrix/app/date_time_conversion.h"
#include "veltrix/app/gauge_pages.h"
#include "veltrix/app/gradient_page.h"
#include "veltrix/app/pressure_chart.h"
#include "veltrix/app/series_style_binding.h"

namespace veltrix {

using rvx::testing::ScriptedUserPort;
using testing::depthFixture;
using testing::Start;

namespace {

// Down from 100 ft to 300 ft, twenty seconds at rest, and back up; a point every 2 s.
const QString downStopUp = QStringLiteral(RVX_FIXTURES_DIR "/merge/down_stop_up.rec");

// A legacy project of the depth record merged over its points 10 to 90 (08:30:20 to 08:33:00),
// with stops, a deviated well, a job log, comments and settings.
std::string legacyProject() {
    // Turns a second of the record's base minute into the encoded date-time text that the {Merge}
    // section holds; at(20) and at(180) give the run's two ends named above.
    const auto at = [](int second) {
        return rvx::formatShortestExact(rvx::encodeDateTime({2024, 2, 3, 8, 30, second, 0}));
    };
    // The sections use CRLF line ends, and the {SETTINGS} values 0.25 and 0.2 come back later as
    // the depth interval and the CCL gain.
    return "{Well Info}\r\nCompany,Acme\r\nWell,Alpha 1\r\n"
           "{Depth File}\r\n" +
           downStopUp.toStdString() +
           "\r\n"
           "{Pressure Gradient}\r\n"
           "    120.00     66.00          61.00         3\r\n"
           "    200.00    144.60          64.50        40\r\n"
           "{TVD}\r\n         0         0\r\n       300       270\r\n"
           "{Merge}\r\n" +
           at(20) + "\r\n" + at(180) +
           "\r\n10\r\n90\r\n"
           "{JOBLOG}\r\n02/03/24 08:31:00,130.00,70.00,61.20,Stop #1\r\n"
           "{COMMENT}\r\nFirst run.\r\n"
           "{SETTINGS}\r\n0.25\r\n0.2\r\n";
}

// Queues the path for the save dialog, triggers Save LAS and returns the written text. It returns
// an empty string if nothing could be read, so callers check for emptiness before comparing.
std::string saveLas(Start& start, const QString& path) {
    start.port.paths.push_back(path.toStdString());
    start.window->commands().saveLasFile->trigger();
    const rvx::Result<std::string> text = rvx::readTextFile(path.toStdString());
    return text.ok() ? *text : std::string();
}

}  // namespace

class ProjectWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingWithYesSavesTheProjectAndCancellingTheSaveKeepsTheWindow() {
        const QTemporaryDir folder;
        const QString project = folder.filePath(QStringLiteral("alpha1"));
        Start start(folder.path());
        start.window->show();
        start.loadDepthFile();

        // Yes to the exit question with no path queued cancels the save dialog, so close returns
        // false and the window stays.
        start.exitAnswers = {YesNoCancel::Yes};
        QVERIFY(!start.window->close());  // the save dialog was cancelled
        QCOMPARE(start.port.textsOf(ScriptedUserPort::Kind::SaveFile),
                 std::vector<std::string>{"Saving a Report File"});

        // With a path queued the save goes through: .rep is added to the name, and the file
        // records the depth file, no merge and an active depth graph.
        start.exitAnswers = {YesNoCancel::Yes};
        start.port.paths.push_back(project.toStdString());
        QVERIFY(start.window->close());
        const rvx::IniFile saved = rvx::IniFile::load((project + ".rep").toStdString());
        QCOMPARE(saved.value("VTReport", "DepthFileName"), depthFixture.toStdString());
        QCOMPARE(saved.value("VTReport", "Merge"), std::string("FALSE"));
        QCOMPARE(saved.value("VTGraphs", "DepthbActive"), std::string("TRUE"));
    }

    void savingOverAnExistingProjectAsksAndNoKeepsTheOldFile() {
        const QTemporaryDir folder;
        const QString project = folder.filePath(QStringLiteral("Report.rep"));
        QFile old(project);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        Start start(folder.path());
        // With nothing loaded, saveProjectCommand returns false before any dialog opens.
        QVERIFY(!start.window->saveProjectCommand());  // nothing loaded: no dialog at all
        QVERIFY(start.port.textsOf(ScriptedUserPort::Kind::SaveFile).empty());

        start.loadDepthFile();
        start.port.paths.push_back(project.toStdString());
        // No to the replace question leaves the old file's bytes as they were.
        start.port.answers = {false};
        QVERIFY(!start.window->saveProjectCommand());
        QCOMPARE(start.port.textsOf(ScriptedUserPort::Kind::YesNo).back(),
                 std::string("Report.rep already exists, do you want to replace it?"));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }

    void theDepthDialogOpensOnTheFilterLastUsed() {
        const QTemporaryDir folder;
        {
            Start first(folder.path());
            first.port.filters.push_back(4);
            first.loadDepthFile();
            first.exitAnswers = {YesNoCancel::No};
            QVERIFY(first.window->close());
        }
        Start second(folder.path());
        // No path is queued, so the dialog is cancelled after offering filter 4.
        second.window->commands().depthFile->trigger();  // cancelled
        QCOMPARE(second.port.offeredFilters, std::vector<int>{4});
    }

    void aSavedProjectOpensAgainWholeWithTheSameRunInTheWindowAndTheCommandLine() {
        const QTemporaryDir folder;
        const QString legacy = folder.filePath(QStringLiteral("old.spr"));
        QVERIFY(rvx::writeFileAtomically(legacy.toStdString(), legacyProject()).ok());
        Start start(folder.path());
        start.window->show();
        start.port.events.clear();  // the first start's "Well Info file not found"
        start.port.paths.push_back(legacy.toStdString());
        start.window->commands().openProject->trigger();
        QCOMPARE(start.port.textsOf(ScriptedUserPort::Kind::Error), std::vector<std::string>{});
        QCOMPARE(start.window->job().mergeRun.records.size(), std::size_t(634));  // 0.25 ft
        // Row 1 is the 200 ft stop, and the TVD section's line from 0–300 ft onto 0–270 gives 200
        // × 270 / 300 = 180.
        QCOMPARE(start.window->gradients().table.cell(1, GradientTable::TvdColumn),
                 std::string("180"));
        QCOMPARE(start.window->statusPanel(2).text(), legacy);
        // Styles are changed before saving, so the reopened project must also carry styles that
        // are not the defaults.
        applySeriesStyles(*start.window,
                          {{StyledSeries::MergeSeries2, StyleAttribute::Color, true, 0x00FF00, {}},
                           {StyledSeries::GradPress, StyleAttribute::LineWidth, true, 3, {}}});
        const std::string firstLas = saveLas(start, folder.filePath(QStringLiteral("first.las")));
        // The state is taken before the save so that the reopened project can be compared with it
        // field by field.
        const ProjectState saved = start.window->projectState();
        const QString project = folder.filePath(QStringLiteral("job.rep"));
        start.port.paths.push_back(project.toStdString());
        QVERIFY(start.window->saveProjectCommand());

        // "Clear the active Job, ?" and Clear's own question.
        start.port.answers = {true, true};
        // The path for Open is queued after the two answers, and the reopen replaces the whole
        // job.
        start.port.paths.push_back(project.toStdString());
        start.window->commands().openProject->trigger();
        const ProjectState opened = start.window->projectState();
        QVERIFY(opened.wellInfo == saved.wellInfo);
        QVERIFY(opened.jobLog == saved.jobLog);
        QCOMPARE(opened.comments, saved.comments);
        QVERIFY(opened.gradients.table == saved.gradients.table);
        QVERIFY(opened.gradients.stops.indices == saved.gradients.stops.indices);
        QCOMPARE(opened.gradients.stops.nextStop, saved.gradients.stops.nextStop);
        QVERIFY(opened.gradients.tvd == saved.gradients.tvd);
        QCOMPARE(opened.gradients.deviated, saved.gradients.deviated);
        QVERIFY(opened.gradients.plot == saved.gradients.plot);
        QCOMPARE(opened.files.depth, saved.files.depth);
        QCOMPARE(opened.selection.SelPoint2, saved.selection.SelPoint2);
        QCOMPARE(opened.selection.SelRunXY2, saved.selection.SelRunXY2);
        QCOMPARE(opened.depthInterval, 0.25);
        QCOMPARE(opened.cclGain, 0.2);
        QVERIFY(opened.styles == saved.styles);
        QCOMPARE(start.window->statusPanel(2).text(), project);
        const std::string reopenedLas =
            saveLas(start, folder.filePath(QStringLiteral("reopened.las")));
        // An empty first LAS would let the equality pass trivially, so it must have content.
        QVERIFY(!firstLas.empty());
        QVERIFY(reopenedLas == firstLas);

        const QString cliLas = folder.filePath(QStringLiteral("cli.las"));
        // The command-line tool opens the saved project on its own and must write the same LAS.
        const testing::CliRun run = testing::runVeltrixCli("project " + project.toStdString() +
                                                           " --las " + cliLas.toStdString());
        QVERIFY2(run.status == 0, run.out.c_str());
        const rvx::Result<std::string> fromCli = rvx::readTextFile(cliLas.toStdString());
        QVERIFY(fromCli.ok() && *fromCli == firstLas);
    }

    void aCtrlReleaseOnThePressureChartCapturesTheSampleAsAStopOnce() {
        const QTemporaryDir folder;
        Start start(folder.path());
        start.window->show();
        start.loadDepthFile(downStopUp);
        start.port.paths.push_back(RVX_FIXTURES_DIR "/project/gauge_run.rec");
        start.window->commands().pressure->trigger();
        start.window->commands().mergeAll->trigger();
        start.window->pages().setCurrentIndex(TVedadizizo::PressureTab);
        PressureChart& chart = start.window->gaugePages().pressureChart();
        // processEvents lets the page just shown take its size before replot maps pixels.
        QCoreApplication::processEvents();  // the page takes its size
        chart.replot();
        start.port.events.clear();
        // Between a sample and the next one: the release takes the earlier sample.
        const auto release = [&](std::size_t sample, Qt::KeyboardModifiers modifiers) {
            const DataSet& pressure = start.window->job().data.Pressure;
            const double between = (pressure.x(sample) + pressure.x(sample + 1)) / 2;
            const QPoint mouse(
                static_cast<int>(chart.xAxis->coordToPixel(chartSecondsFromDateTime(between))),
                chart.height() / 2);
            QTest::mouseRelease(&chart, Qt::LeftButton, modifiers, mouse);
        };
        const auto questions = [&] { return start.port.textsOf(ScriptedUserPort::Kind::YesNo); };
        const auto beeps = [&] { return start.port.textsOf(ScriptedUserPort::Kind::Sound).size(); };

        // Without Ctrl the release only moves the grid's current row, and no question is asked.
        release(40, Qt::NoModifier);  // only the grid follows
        QCOMPARE(start.window->gaugePages().pressureGrid().currentIndex().row(), 40);
        QVERIFY(questions().empty());

        start.port.answers = {true};
        release(40, Qt::ControlModifier);  // 201 s: at rest at 300 ft
        // The question names the stop number and the sample's pressure and temperature. With Yes
        // the stop is added with one beep, giving a table row at 300.00, stop index 40, a job log
        // comment and a visible gradient tab.
        QCOMPARE(questions(), std::vector<std::string>{"Stop #1 =144.60psiA, 64.50DegF\n\n"
                                                       "Do you want Add those values ?"});
        QCOMPARE(beeps(), std::size_t(1));
        const StopGradients& gradients = start.window->gradients();
        QCOMPARE(gradients.table.cell(0, GradientTable::DepthColumn), std::string("300.00"));
        QCOMPARE(gradients.stops.indices[0], std::size_t(40));
        // Under the gauge's start row, and a new empty row below it.
        const JobLog& log = start.window->jobLog();
        QCOMPARE(log.cell(log.rowCount() - 2, JobLog::CommentsColumn), std::string("Stop #1"));
        QVERIFY(start.window->pages().isTabVisible(TVedadizizo::GradientTab));
        auto* stopList = start.window->findChild<QListWidget*>(QStringLiteral("GradListBox"));
        QVERIFY(stopList);
        QCOMPARE(stopList->count(), 1);
        QCOMPARE(stopList->currentRow(), 0);

        release(40, Qt::ControlModifier);  // the same sample again: nothing at all
        QCOMPARE(questions().size(), std::size_t(1));
        QCOMPARE(beeps(), std::size_t(1));

        start.port.answers = {false};
        // Answering No still beeps and still advances nextStop to 2, but adds no second stop to
        // the list.
        release(60, Qt::ControlModifier);
        QCOMPARE(questions().size(), std::size_t(2));
        QCOMPARE(beeps(), std::size_t(2));
        QCOMPARE(start.window->gradients().stops.nextStop, 2);
        QCOMPARE(stopList->count(), 1);
    }

    void deviatedWellShowsTheTvdControlsAndThePointCountSizesTheTable() {
        const QTemporaryDir folder;
        Start start(folder.path());
        start.window->show();
        start.loadDepthFile();
        GradientPage& page = start.window->gradientPage();
        QVERIFY(page.tvdTable().isHidden());
        // Checking Deviated shows the TVD table and point count, with 5 rows by default, and
        // column 6 of the gradient table is headed T. Grad.
        page.deviatedBox().setChecked(true);
        QVERIFY(!page.tvdTable().isHidden() && !page.tvdPoints().isHidden());
        QVERIFY(start.window->gradients().deviated);
        QCOMPARE(page.tvdTable().model()->rowCount(), 5);
        // Changing the point count resizes both the table and the job's TVD points.
        page.tvdPoints().setValue(3);
        QCOMPARE(page.tvdTable().model()->rowCount(), 3);
        QCOMPARE(start.window->gradients().tvd.pointCount(), 3);
        QCOMPARE(page.table().model()->headerData(6, Qt::Horizontal).toString(),
                 QStringLiteral("T. Grad."));

        start.port.answers = {true};
        // Clear, answered Yes, turns deviation off, hides the TVD table and returns the point
        // count to 5.
        start.window->commands().clear->trigger();
        QVERIFY(!start.window->gradients().deviated);
        QVERIFY(page.tvdTable().isHidden());
        QCOMPARE(page.tvdPoints().value(), 5);
    }
};

}  // namespace veltrix

QTEST_MAIN(veltrix::ProjectWindowTest)
#include "project_window_test.moc"
