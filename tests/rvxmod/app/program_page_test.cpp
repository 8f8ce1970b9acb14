/*
 * Drives the Program page of a window on a simulated tool string through ProgramWindow, which
 * opens the page with the shipped current-draw files and reaches its grid and named child widgets.
 * The tests type into the interval grid and check the sample counts derived from it. They write a
 * program to the simulator's flash and read it back, and work the battery estimate from the
 * connected tool string, the grid's duration and the current-draw tables. Each exchange with the
 * tool is awaited through waitForTheTool before its result is compared.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QtTest>

#include "rvxmod/app/pages/program/battery_box.h"
#include "rvxmod/app/pages/program/program_grid_view.h"
#include "rvxmod/app/pages/program_page.h"
#include "rvxmod/program/current_draw_files.h"
#include "tests/rvxmod/app/simulated_window.h"

namespace rvxmod::app {
namespace {

// The Program page of a window on a simulated tool string, with the shipped current-draw files.
struct ProgramWindow : SimulatedWindow {
    ProgramWindow() : SimulatedWindow(QStringLiteral(RVX_SHIPPED_CURRENT_DRAW_FILES)) {
        window->navigate(TForm1::Program);
        window->show();
    }

    TFormProgram& page() const { return window->programPage(); }
    ProgramGridView& grid() const { return page().programGrid(); }
    QString programCell(int interval, int column) const {
        return cell("StringGridProgram", interval, column);
    }
    void type(int interval, int column, const QString& text) const {
        grid().item(interval, column)->setText(text);
    }
    void setEdit(const char* name, const QString& text) const {
        child<QLineEdit>(name)->setText(text);
    }
    void waitForTheTool() const {
        // Waits up to kOperationTimeoutMs for the session to finish its operation; an idle session
        // alone does not yet mean the grid shows the result.
        QTRY_VERIFY_WITH_TIMEOUT(!panel().session().busy(), kOperationTimeoutMs);
        QCoreApplication::processEvents();  // the read-back is queued to the page
    }
    // Columns 1 to 3 of an interval, holding sample rate, duration and sample count; column 0 is
    // left out.
    QStringList row(int interval) const {
        return {programCell(interval, 1), programCell(interval, 2), programCell(interval, 3)};
    }
};

}  // namespace

class ProgramPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gridCountsSamplesAndMovesRows() {
        ProgramWindow sim;
        QCOMPARE(sim.grid().horizontalHeaderItem(1)->text(),
                 QStringLiteral("Sample Rate\n(secs/sample)"));
        QCOMPARE(sim.grid().horizontalHeaderItem(2)->text(),
                 QStringLiteral("Interval\nDuration (hrs)"));
        sim.type(0, 1, QStringLiteral("1"));
        sim.type(0, 2, QStringLiteral("2"));
        sim.type(1, 1, QStringLiteral("10"));
        sim.type(1, 2, QStringLiteral("24"));
        // The count is duration over rate: 2 h is 7200 s, which at 1 s per sample gives 7200, and
        // 24 h is 86400 s, which at 10 s gives 8640.
        QCOMPARE(sim.programCell(0, 3), QStringLiteral("7200"));
        QCOMPARE(sim.programCell(1, 3), QStringLiteral("8640"));

        sim.grid().setCurrentCell(0, 1);
        // Inserting at the current row 0 pushes the first interval down and leaves an empty row;
        // deleting it brings both intervals back in order.
        sim.child<QPushButton>("ButtonInsertRow")->click();
        QCOMPARE(sim.row(0), (QStringList{{}, {}, {}}));
        QCOMPARE(sim.row(1), (QStringList{"1", "2", "7200"}));
        sim.child<QPushButton>("ButtonDeleteRow")->click();
        QCOMPARE(sim.row(0), (QStringList{"1", "2", "7200"}));
        QCOMPARE(sim.row(1), (QStringList{"10", "24", "8640"}));

        // A click on an interval number selects the whole row.
        const QRect number = sim.grid().visualItemRect(sim.grid().item(1, 0));
        QTest::mouseClick(sim.grid().viewport(), Qt::LeftButton, {}, number.center());
        // Four cells, the number column and the three of row(), so the whole row is selected.
        QCOMPARE(sim.grid().selectedItems().size(), 4);
    }

    void programToolWritesAndReadsBackTheProgram() {
        ProgramWindow sim;
        sim.connectTo(QStringLiteral("sim"));
        sim.waitForTheTool();
        // Connecting reads the program the tool holds.
        QCOMPARE(sim.row(0), (QStringList{"1.0", "2.0", "7200"}));
        QCOMPARE(sim.row(1), (QStringList{"2.0", "10.0", "18000"}));

        sim.type(0, 1, QStringLiteral("0.05"));
        sim.type(0, 2, QStringLiteral("0.5"));
        // Clearing interval 1's rate leaves it out of the program written, so the read-back shows
        // it empty.
        sim.type(1, 1, QString());
        sim.child<QPushButton>("ButtonProgramTool")->click();
        sim.waitForTheTool();
        QVERIFY2(sim.messages.isEmpty(), qPrintable(sim.messages.join('\n')));
        // The read-back rounds the 0.05 s rate to 0.1, and 0.5 h at 0.1 s is 1800 / 0.1 = 18000
        // samples.
        QCOMPARE(sim.row(0), (QStringList{"0.1", "0.5", "18000"}));
        QCOMPARE(sim.row(1), (QStringList{{}, {}, {}}));
        const auto block = *sim.simulator.flash().readBlock({0, 0, 0, 0});
        QCOMPARE(block[4176 + 5], std::uint8_t{1});  // one tenth of a second

        sim.type(0, 1, QStringLiteral("1a"));
        sim.child<QPushButton>("ButtonProgramTool")->click();
        sim.waitForTheTool();
        // A rate with a letter is refused with this message, and reading the tool again shows the
        // program written before unchanged.
        QCOMPARE(sim.messages, QStringList{"Error: Invalid number format. All digits must be 0-9"});
        sim.child<QPushButton>("ButtonReadProgram")->click();
        sim.waitForTheTool();
        QCOMPARE(sim.row(0), (QStringList{"0.1", "0.5", "18000"}));
    }

    void batteryEstimateFromTheToolStringAndTheProgram() {
        ProgramWindow sim;
        QCOMPARE(sim.child<QLabel>("LabelMinTemperature")->text(), QStringLiteral("Min -20"));
        QCOMPARE(sim.child<QLabel>("LabelMaxTemperature")->text(), QStringLiteral("Max 175"));
        sim.child<QComboBox>("ComboBoxTemperatureUnit")->setCurrentIndex(1);
        // 175 °C is 175 × 9 / 5 + 32 = 347 °F; index 0 puts the labels back in Celsius for the
        // rest of the test.
        QCOMPARE(sim.child<QLabel>("LabelMaxTemperature")->text(), QStringLiteral("Max 347"));
        sim.child<QComboBox>("ComboBoxTemperatureUnit")->setCurrentIndex(0);

        sim.connectTo(QStringLiteral("sim"));
        sim.waitForTheTool();
        // Fills the sensors grid from the connected tool string, with one of each kind in column
        // 1.
        sim.child<QCheckBox>("CheckBoxUseConnectedToolChain")->click();
        QCOMPARE(sim.cell("StringGridSensors", 3, 0), QStringLiteral("# of RarodIdirura"));
        QCOMPARE(sim.cell("StringGridSensors", 1, 1), QStringLiteral("1"));
        QCOMPARE(sim.cell("StringGridSensors", 2, 1), QStringLiteral("1"));
        QCOMPARE(sim.cell("StringGridSensors", 3, 1), QStringLiteral("1"));
        // The program read at connect lasts 12 hours.
        sim.child<QCheckBox>("CheckBoxUseProgramGrid")->click();
        // The program's 2 h and 10 h intervals add up to 12.00; the second unit shows 12 / 24 =
        // 0.50.
        QCOMPARE(sim.child<QLineEdit>("EditJobLength")->text(), QStringLiteral("12.00"));
        sim.child<QComboBox>("ComboBoxJobLengthUnit")->setCurrentIndex(1);
        QCOMPARE(sim.child<QLineEdit>("EditJobLength")->text(), QStringLiteral("0.50"));
        sim.child<QComboBox>("ComboBoxJobLengthUnit")->setCurrentIndex(0);
        sim.setEdit("EditJobTemperature", QStringLiteral("100"));

        sim.child<QPushButton>("ButtonCalculate")->click();
        const auto tables = program::LoadCurrentDrawFiles(RVX_SHIPPED_CURRENT_DRAW_FILES);
        double milliamps = 0;
        // The expected charge sums every table's draw at 100 degrees except Gamma's, then takes mA
        // × 12 h / 1000 to two decimals, as the label shows it.
        for (const auto& table : tables.tables) milliamps += program::getPowerDraw(table, 100);
        milliamps -= program::getPowerDraw(tables.table(program::SensorKind::Gamma), 100);
        QCOMPARE(sim.child<QLabel>("LabelChargeUsed")->text(),
                 QString::number(milliamps * 12 / 1000, 'f', 2));
        QVERIFY(!sim.child<QProgressBar>("ProgressBarRemaining")->isVisible());
        QVERIFY(sim.messages.isEmpty());

        // With a capacity: the warning once, then the bar; too small a battery: the caution.
        sim.setEdit("EditBatteryCapacity", QStringLiteral("26"));
        sim.child<QPushButton>("ButtonCalculate")->click();
        QTRY_COMPARE(sim.messages.size(), 1);
        QVERIFY(sim.messages.front().contains(QStringLiteral("25% self discharge")));
        QVERIFY(sim.child<QProgressBar>("ProgressBarRemaining")->isVisible());
        // With 26 the bar shows more than 90; with 0.5 the battery is too small, so the caution
        // replaces the bar.
        QVERIFY(sim.child<QProgressBar>("ProgressBarRemaining")->value() > 90);
        sim.setEdit("EditBatteryCapacity", QStringLiteral("0.5"));
        sim.child<QPushButton>("ButtonCalculate")->click();
        QVERIFY(sim.child<QLabel>("LabelCaution")->isVisible());
        QVERIFY(!sim.child<QProgressBar>("ProgressBarRemaining")->isVisible());
        // Still one message, because the self-discharge warning is not repeated on the second
        // calculation.
        QCOMPARE(sim.messages.size(), 1);

        // Typing in a grid takes its box off.
        QTest::keyClick(&sim.grid(), Qt::Key_5);
        QVERIFY(!sim.child<QCheckBox>("CheckBoxUseProgramGrid")->isChecked());
        QVERIFY(sim.child<QLineEdit>("EditJobLength")->text().isEmpty());
        QCOMPARE(sim.window->size(), QSize(655, 528));  // the page fits the window

        // The grid's titles and the box's texts follow the interface language.
        sim.window->changeLanguage(Language::Spanish);
        QCOMPARE(sim.grid().horizontalHeaderItem(1)->text(),
                 QStringLiteral("Frecuencia\n(s/muestra)"));
        QCOMPARE(sim.child<QLabel>("LabelMaxTemperature")->text(), QStringLiteral("Máx 175"));
    }
};

}  // namespace rvxmod::app

QTEST_MAIN(rvxmod::app::ProgramPageTest)
#include "program_page_test.moc"
