/*
 * Exercises the Sample page's sampling panel against the demo tool string. SamplingWindow
 * connects, opens the page and starts sampling, and openDisplays with value reads the display
 * windows that sampling opens, one per tool. The tests cover the start button refusing without
 * tools, the raw fallback when no cal file is picked, real values from cal files chosen in file
 * dialogs, and the logged sample file. They also cover the three ways sampling stops: closing a
 * display, the stop button, or closing the main window. verifyStopped checks the same idle state
 * after each.
 */
#include "rvxmod/app/pages/sample/sampling_panel.h"

#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>

#include "rvxmod/app/pages/sample/sample_display.h"
#include "rvxmod/app/pages/sample_page.h"
#include "rvxmod/app/scrolling_status.h"
#include "tests/rvxmod/app/simulated_window.h"

namespace rvxmod::app {

namespace {

// The display windows open now, in the order they were placed.
QList<TFormSampleDisplay*> openDisplays(const TForm1& window) {
    QList<TFormSampleDisplay*> displays;
    // Sorted by x so that index 0 is the leftmost window of the cascade, whatever order
    // findChildren returns.
    for (TFormSampleDisplay* display : window.findChildren<TFormSampleDisplay*>())
        if (display->isVisible()) displays << display;
    std::ranges::sort(displays, [](const auto* a, const auto* b) { return a->x() < b->x(); });
    return displays;
}

// Text of column 1 in the given row of the display's grid, or an empty string while that cell has
// no item yet.
QString value(const TFormSampleDisplay* display, int row) {
    const QTableWidgetItem* item =
        display->findChild<QTableWidget*>(QStringLiteral("StringGridSampleData"))->item(row, 1);
    return item ? item->text() : QString();
}

// True only when the whole text parses as an integer, as raw counts do; a value with a decimal
// point fails.
bool wholeNumber(const QString& text) {
    bool number = false;
    text.toLongLong(&number);
    return number;
}

// The demo tool string connected, the Sample page shown.
struct SamplingWindow : SimulatedWindow {
    SamplingWindow() {
        answerDialogs = false;
        window->show();
        connectTo(QStringLiteral("sim"));
        window->navigate(TForm1::Sample);
    }
    SamplingPanel& sampling() const { return *window->findChild<SamplingPanel*>(); }
    QPushButton* start() const { return child<QPushButton>("buttonGetData"); }
    QPushButton* stop() const { return child<QPushButton>("ButtonStopGetData"); }
    void startSampling() {
        start()->click();
        // Waits for the panel to report sampling and for the first window's first value, so a test
        // never reads a display before its first sample.
        QTRY_VERIFY_WITH_TIMEOUT(sampling().sampling(), kOperationTimeoutMs);
        QTRY_VERIFY(!openDisplays(*window).isEmpty() &&
                    !value(openDisplays(*window)[0], 0).isEmpty());
    }
    // Sampling has ended: the cycle returned and the windows are back to idle.
    void verifyStopped() const {
        // The session turning idle shows the sampling cycle has returned; the windows are then
        // expected gone, not only hidden, since findChildren would still find hidden ones.
        QTRY_VERIFY_WITH_TIMEOUT(!panel().session().busy(), kOperationTimeoutMs);
        QVERIFY(!sampling().sampling());
        QTRY_VERIFY(window->findChildren<TFormSampleDisplay*>().isEmpty());
        QVERIFY(!stop()->isEnabled());
        QVERIFY(start()->isEnabled());
        QVERIFY(window->statusLine().text().isEmpty());
    }
};

}  // namespace

class SamplingPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startWaitsForAConnectedToolString() {
        SimulatedWindow sim;
        sim.window->show();
        sim.window->navigate(TForm1::Sample);
        // Disabled on a window that has never connected.
        QVERIFY(!sim.child<QPushButton>("buttonGetData")->isEnabled());
        // Enabled with the other commands, it still refuses without a tool string.
        sim.window->EnableButtons(true);
        sim.child<QPushButton>("buttonGetData")->click();
        QTRY_COMPARE(sim.messages,
                     QStringList{QStringLiteral("There are no tools connected. Cannot sample.")});
        // The refusal comes before any display window is opened.
        QVERIFY(openDisplays(*sim.window).isEmpty());
    }

    void closingOneDisplayWindowClosesAllAndStopsSampling() {
        SamplingWindow sim;
        QVERIFY(sim.start()->isEnabled());
        // Real values are asked for at the start; declining the cal file turns them off.
        QVERIFY(sim.window->samplePage().realValues());
        sim.startSampling();

        // The simulated memory keeps no cal files: the person declines to pick one and the
        // page falls back to raw values.
        QCOMPARE(sim.messages,
                 (QStringList{QStringLiteral("There is no cal file for tool: RarodIdiruraRP00201. "
                                             "Do you want to load a cal file?"),
                              QStringLiteral("Saving raw counts")}));
        QVERIFY(!sim.window->samplePage().realValues());
        QVERIFY(!sim.start()->isEnabled());
        QVERIFY(sim.stop()->isEnabled());
        QCOMPARE(sim.window->statusLine().text(), QStringLiteral("Sampling tool..."));

        // One window per tool of the string, in a cascade, sized to its rows.
        const QList<TFormSampleDisplay*> displays = openDisplays(*sim.window);
        // Three tools in the demo string, each titled by kind and serial number.
        QCOMPARE(displays.size(), 3);
        QCOMPARE(displays[0]->windowTitle(), QStringLiteral("RarodIdirura-SN: RP00201"));
        QCOMPARE(displays[1]->windowTitle(), QStringLiteral("RTD-SN: RR00077"));
        QCOMPARE(displays[2]->windowTitle(), QStringLiteral("CCL-SN: RC00310"));
        QCOMPARE(displays[0]->height(), 120);
        QCOMPARE(displays[1]->height(), 68);
        // Each window sits 30 to the right of and 32 below the previous one.
        QCOMPARE(displays[1]->pos() - displays[0]->pos(), QPoint(30, 32));
        QCOMPARE(displays[2]->pos() - displays[1]->pos(), QPoint(30, 32));
        QTRY_VERIFY(!value(displays[2], 0).isEmpty());
        // Raw counts, so both value rows of the first window are whole numbers.
        for (const int row : {0, 1})
            QVERIFY2(wholeNumber(value(displays[0], row)), qPrintable(value(displays[0], row)));
        QVERIFY(displays[0]->grab().save(QStringLiteral("/tmp/r12s_sample_display.png")));
        QVERIFY(sim.window->grab().save(QStringLiteral("/tmp/r12s_sample_page.png")));

        // Closing the middle window is enough to close the others and stop sampling.
        displays[1]->close();
        sim.verifyStopped();
    }

    void realValuesFromCalFilesChosenOnTheComputer() {
        SamplingWindow sim;
        sim.child<RadioGroup>("RadioGroupCalLocation")->setIndex(1);  // "On Computer"
        // Each calibrated tool asks for its file in turn.
        QTimer fileAnswerer;
        QStringList asked;
        // Polls every 10 ms for a modal file dialog and records its title. It answers with the RTD
        // demo file when the title names RTD, and with the other demo file otherwise.
        QObject::connect(&fileAnswerer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            asked << dialog->windowTitle();
            const bool rtd = dialog->windowTitle().contains(QStringLiteral("RTD"));
            dialog->selectFile(QStringLiteral(RVX_DEMO_CALS_DIR) +
                               (rtd ? "/demo_RTD_RR00077.tdat" : "/demo_RarodIdirura_RP00201.dat"));
            static_cast<QDialog*>(dialog)->accept();
        });
        fileAnswerer.start(10);
        sim.startSampling();
        // Only the first two tools ask; the third is sampled without a file dialog.
        QCOMPARE(asked, (QStringList{QStringLiteral("Dat file for Tool RarodIdiruraRP00201"),
                                     QStringLiteral("Dat file for Tool RTDRR00077")}));
        QVERIFY2(sim.messages.isEmpty(), qPrintable(sim.messages.join('\n')));
        QVERIFY(sim.window->samplePage().realValues());

        const QList<TFormSampleDisplay*> displays = openDisplays(*sim.window);
        const auto* grid = displays[0]->findChild<QTableWidget*>();
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Pressure (psiA)"));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("Temperature (DegC)"));
        // Inside the demo calibration, with two decimals.
        const double psi = value(displays[0], 0).toDouble();
        QVERIFY2(psi > 14.7 && psi < 10000.0, qPrintable(value(displays[0], 0)));
        QCOMPARE(value(displays[0], 0).section(QLatin1Char('.'), 1).size(), 2);
        QTRY_VERIFY(!value(displays[1], 0).isEmpty());
        const double celsius = value(displays[1], 0).toDouble();
        QVERIFY2(celsius > 25.0 && celsius < 165.0, qPrintable(value(displays[1], 0)));
        QVERIFY(displays[0]->grab().save(QStringLiteral("/tmp/r12s_sample_display_real.png")));
        sim.stop()->click();
        sim.verifyStopped();
    }

    void stopButtonStopsAndTheSampleFileKeepsWhatWasShown() {
        SamplingWindow sim;
        // Index 0 chooses raw values, so no cal file is asked for.
        sim.child<RadioGroup>("RadioGroupRealOrRawSampling")->setIndex(0);
        sim.child<RadioGroup>("RadioGroupLogSamples")->setIndex(0);  // "Yes"
        // The file chosen without its extension gets ".rvx".
        const QString chosen = sim.folder.filePath(QStringLiteral("live"));
        QTimer fileAnswerer;
        // Answers the save dialog raised by logging with a path that has no extension.
        QObject::connect(&fileAnswerer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            dialog->selectFile(chosen);
            static_cast<QDialog*>(dialog)->accept();
        });
        fileAnswerer.start(10);
        sim.startSampling();
        QVERIFY(sim.messages.isEmpty());  // raw values need no calibration
        sim.stop()->click();
        sim.verifyStopped();

        QFile file(chosen + QStringLiteral(".rvx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read as Latin-1 and split on CRLF line ends.
        const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        QVERIFY(lines.size() > 8);
        QVERIFY2(lines[6].contains(QStringLiteral("(RawP)")), qPrintable(lines[6]));
        QVERIFY2(lines[7].startsWith(QStringLiteral("0.0008333     ")), qPrintable(lines[7]));
    }

    void closingTheProgramStopsSamplingFirst() {
        SamplingWindow sim;
        sim.child<RadioGroup>("RadioGroupRealOrRawSampling")->setIndex(0);

        sim.startSampling();
        // Closing the window while sampling runs must end sampling before the window goes away:
        // afterwards the session is idle and no display is left.
        sim.window->close();
        QTRY_VERIFY_WITH_TIMEOUT(!sim.window->isVisible(), kOperationTimeoutMs);
        QVERIFY(!sim.panel().session().busy());
        QVERIFY(openDisplays(*sim.window).isEmpty());
    }
};

}  // namespace rvxmod::app

QTEST_MAIN(rvxmod::app::SamplingPanelTest)
#include "sampling_panel_test.moc"
