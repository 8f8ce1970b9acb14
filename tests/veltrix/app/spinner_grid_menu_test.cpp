/*
 * Tests the spinner grid's context menu: applying a gain through the Spinner Gain form and saving
 * the changed rates, both on a bare SpinnerGrid fixture and inside the main window. Because the
 * form runs modally, answerGainForm queues its answers before the menu action is triggered, and
 * they run once the form's loop starts. The fixture owns the job, scripted port, table and chart
 * the menu is built on, and ratesOf reads the rates back from the job.
 */
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <filesystem>

#include "common/text_file.h"
#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/app/window_start.h"
#include "veltrix/app/chart_support.h"
#include "veltrix/app/gauge_pages.h"
#include "veltrix/app/qcustomplot_header.h"
#include "veltrix/app/spinner_chart.h"
#include "veltrix/app/spinner_gain_form.h"
#include "veltrix/app/spinner_grid_menu.h"
#include "veltrix/readers/gauge_file_load.h"

namespace veltrix {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;

// Fills the "Spinner Gain" form once it is shown modally (lower limit, lower gain, upper limit,
// upper gain), then presses OK or Cancel.
void answerGainForm(std::array<const char*, 4> boxes, bool ok) {
    // A zero-delay single shot runs inside the event loop of the modal form that trigger() opens;
    // queued after trigger() it would run only once the form had closed.
    QTimer::singleShot(0, [boxes, ok] {
        auto* form = qobject_cast<SpinnerGainForm*>(QApplication::activeModalWidget());
        QVERIFY(form);
        const std::array<const char*, 4> names{"EditMinLimit", "EditMinGain", "EditMaxLimit",
                                               "EditMaxGain"};
        for (std::size_t i = 0; i < names.size(); ++i) {
            form->findChild<QLineEdit*>(QString::fromLatin1(names[i]))
                ->setText(QString::fromLatin1(boxes[i]));
        }
        ok ? form->accept() : form->reject();
    });
}

// Copies the spinner data's y values, the rates, into a vector the tests can compare.
std::vector<double> ratesOf(const Job& job) {
    const auto rates = job.data.Spinner.ys();
    return {rates.begin(), rates.end()};
}

// Rates of 0.5, 5 and 50 rev/sec, said to come from a spinner file in the test's own folder.
struct SpinnerGrid {
    SpinnerGrid() {
        job.locale = rvx::FormatSettings::invariant();
        job.files.spinner = folder.filePath(QStringLiteral("spin.rec")).toStdString();
        job.starts.spinner = 45000.0;
        job.data.Spinner =
            DataSet(makeColumn({45000.0, 45000.001, 45000.002}), makeColumn({0.5, 5, 50}));
        // The rate axis starts at 0 to 60 so each test can see which limits it takes.
        chart.yAxis->setRange(0, 60);
    }

    QTemporaryDir folder;
    Job job;
    rvx::testing::ScriptedUserPort port;
    QTableView grid;
    QCustomPlot chart;
    // Declared last, the menu is built after the job, port, grid and chart it takes and destroyed
    // before them.
    SpinnerGridMenu menu{job, port, grid, chart};
};

}  // namespace

class SpinnerGridMenuTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okAppliesTheGainsAndTheRateAxisTakesTheLimits() {
        SpinnerGrid f;
        QCOMPARE(f.grid.actions(),
                 (QList<QAction*>{&f.menu.applyGain(), &f.menu.saveModifications()}));
        QCOMPARE(f.menu.applyGain().text(), QStringLiteral("Apply a Gain"));
        QSignalSpy changed(&f.menu, &SpinnerGridMenu::ratesChanged);
        answerGainForm({"1", "2", "10", "0.5"}, true);
        f.menu.applyGain().trigger();
        // 0.5 lies below the lower limit 1 and is doubled to 1, 5 lies between the limits and
        // stays, and 50 lies above the upper limit 10 and is halved to 25.
        QCOMPARE(ratesOf(f.job), (std::vector<double>{1, 5, 25}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(f.chart.yAxis->range(), QCPRange(1, 10));
        // One sound is recorded per trigger, whether the form is accepted or cancelled.
        QCOMPARE(f.port.textsOf(Kind::Sound).size(), std::size_t(1));
    }

    void cancelChangesNoRateButTheAxisStillTakesTheLimitsShown() {
        SpinnerGrid f;
        QSignalSpy changed(&f.menu, &SpinnerGridMenu::ratesChanged);
        answerGainForm({"2", "3", "20", "4"}, false);
        f.menu.applyGain().trigger();
        QCOMPARE(ratesOf(f.job), (std::vector<double>{0.5, 5, 50}));
        QCOMPARE(changed.count(), 0);
        // Cancel leaves the rates and sends no ratesChanged, yet the axis still takes the limits
        // typed in the form.
        QCOMPARE(f.chart.yAxis->range(), QCPRange(2, 20));
        QCOMPARE(f.port.textsOf(Kind::Sound).size(), std::size_t(1));
    }

    void aBoxThatIsNotANumberIsReportedAndNoGainApplied() {
        SpinnerGrid f;
        answerGainForm({"1", "two", "10", "0.5"}, true);
        f.menu.applyGain().trigger();
        QCOMPARE(ratesOf(f.job), (std::vector<double>{0.5, 5, 50}));
        // The bad box is named in the error and all three rates stay unchanged.
        QCOMPARE(f.port.textsOf(Kind::Error),
                 std::vector<std::string>{"'two' is not a valid floating point value."});
    }

    void savingKeepsTheOldFileAsBakAndRefusesToReplaceAnOlderBackup() {
        SpinnerGrid f;
        const std::filesystem::path file = f.job.files.spinner;
        const std::filesystem::path backup = std::filesystem::path(file).replace_extension(".BAK");
        QVERIFY(rvx::writeFileAtomically(file, "old spinner file\r\n").ok());
        // The first save keeps the existing file as spin.BAK and writes the new one, which begins
        // with the job start line.
        f.menu.saveModifications().trigger();
        QVERIFY(f.port.textsOf(Kind::Error).empty());
        QCOMPARE(*rvx::readTextFile(backup), std::string("old spinner file\r\n"));
        QVERIFY(rvx::readTextFile(file)->starts_with("Start of job : "));

        // With the BAK already there, the second save stops with an error and the first backup
        // keeps its text.
        f.menu.saveModifications().trigger();
        QCOMPARE(f.port.textsOf(Kind::Error),
                 std::vector<std::string>{"Unable to create backup file."});
        QCOMPARE(*rvx::readTextFile(backup), std::string("old spinner file\r\n"));
    }

    void theWindowOffersTheMenuWithSpinnerDataRedrawsAfterTheGainAndSavesWhatReadsBack() {
        const QTemporaryDir folder;
        testing::Start start(folder.path());
        start.window->show();
        const QString copy = folder.filePath(QStringLiteral("spinner.rec"));
        QVERIFY(QFile::copy(QStringLiteral(RVX_FIXTURES_DIR "/gauge/spinner.rec"), copy));
        GaugePages& gauges = start.window->gaugePages();
        QAction& apply = *gauges.spinnerGrid().actions().at(0);
        QAction& save = *gauges.spinnerGrid().actions().at(1);
        // Both actions stay disabled until a spinner file is loaded.
        QVERIFY(!apply.isEnabled() && !save.isEnabled());

        start.port.paths.push_back(copy.toStdString());
        start.window->commands().spinnerFile->trigger();
        QVERIFY(apply.isEnabled() && save.isEnabled());
        // Rates 1.5, 2.25 and -0.125: below 0 times 4, above 2 times 10.
        answerGainForm({"0", "4", "2", "10"}, true);
        apply.trigger();
        const std::vector<double> gained{1.5, 22.5, -0.5};
        QCOMPARE(ratesOf(start.window->job()), gained);
        SpinnerChart& chart = gauges.spinnerChart();
        QCOMPARE(chart.graph(0)->data()->at(1)->value, 22.5);
        // The axis takes the limits 0 and 2, and grid row 1 shows 22.5 as readoutNumber(22.5, 3)
        // formats it.
        QCOMPARE(chart.yAxis->range(), QCPRange(0, 2));
        QCOMPARE(gauges.spinnerGrid().model()->index(1, 1).data().toString(),
                 readoutNumber(22.5, 3));

        save.trigger();
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("spinner.BAK"))));
        Job reread;
        QVERIFY(loadGaugeFile(reread, start.port, DataKind::Spinner, copy.toStdString()).outcome ==
                LoadOutcome::Loaded);
        // Reading the saved file back through the gauge reader gives the gained rates, so the save
        // writes a form the reader accepts.
        QCOMPARE(ratesOf(reread), gained);
    }
};

}  // namespace veltrix

QTEST_MAIN(veltrix::SpinnerGridMenuTest)
#include "spinner_grid_menu_test.moc"
