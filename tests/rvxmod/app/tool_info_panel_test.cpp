/*
 * Qt Test suite for the Tool Info page, driven through SimulatedWindow. Each slot builds its own
 * window and simulator, connects (or fails to), and presses buttons by object name. It then waits
 * for the session's busy flag to clear before checking grids, progress bars, message texts and the
 * simulator's flash. The fixture's timer answers message boxes and dialogs unless a test takes
 * them over. Two tests also save window snapshots under /tmp, and the language test restores
 * English before it ends.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "rvxmod/app/dialogs/date_time_dialog.h"
#include "rvxmod/app/dialogs/message_window.h"
#include "rvxmod/app/main_window.h"
#include "rvxmod/app/pages/tool_info/job_grid_view.h"
#include "rvxmod/app/pages/tool_info/tool_info_panel.h"
#include "rvxmod/app/tool_session.h"
#include "rvxmod/app/widgets/radio_group.h"
#include "rvxmod/model/tool_types.h"
#include "rvxmod/sim/recorded_memory.h"
#include "rvxmod/sim/simulator_port.h"
#include "tests/rvxmod/app/simulated_window.h"

namespace rvxmod::app {
namespace {

// Type code compared against each simulated tool to leave the memory module out of the tool rows.
constexpr int kMemoryType = 3;

}  // namespace

class ToolInfoPanelTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The memory module is always row 0; tool rows follow until the first empty name cell.
    void connectFillsToolAndJobGrids() {
        SimulatedWindow sim;
        sim.window->show();
        sim.connectTo(QStringLiteral("sim"));
        QVERIFY2(sim.messages.isEmpty(), qPrintable(sim.messages.join('\n')));
        QVERIFY(sim.panel().session().connected());

        // The memory module first, then one row per tool with its serial number padded.
        QCOMPARE(sim.cell("StringGridToolChain", 0, 0), QStringLiteral("Memory"));
        // Collects column 1 of every tool row, starting at row 1 and stopping at the first row
        // whose first cell is empty.
        QStringList identities;
        for (int row = 1; !sim.cell("StringGridToolChain", row, 0).isEmpty(); ++row)
            identities << sim.cell("StringGridToolChain", row, 1);
        const auto& tools = sim.simulator.tools();
        // The simulator's tool list includes the memory module, which has row 0 instead of a tool
        // row, hence one fewer identity.
        QCOMPARE(identities.size(), static_cast<qsizetype>(tools.size() - 1));
        for (const sim::SimTool& tool : tools) {
            if (tool.type == kMemoryType) continue;
            // Five digits, base 10, zero-padded: serial 42 becomes "00042", and some identity must
            // end with it.
            const QString serial =
                QStringLiteral("%1").arg(tool.serialNumber, 5, 10, QLatin1Char('0'));
            QVERIFY2(
                std::ranges::any_of(
                    identities, [&](const QString& identity) { return identity.endsWith(serial); }),
                qPrintable(serial));
        }

        // One row per recorded job, numbered from 1, each with some samples.
        for (std::size_t i = 0; i < sim.jobs.size(); ++i) {
            // Grid rows are 0-based while job numbers start at 1, so row i shows job i + 1.
            const int jobRow = static_cast<int>(i);
            QCOMPARE(sim.cell("StringGridJobs", jobRow, 0), QString::number(i + 1));
            QVERIFY(sim.cell("StringGridJobs", jobRow, 1).toInt() > 0);
        }
        // The row just past the last job is empty, so the grid lists no extra jobs.
        QVERIFY(sim.cell("StringGridJobs", static_cast<int>(sim.jobs.size()), 0).isEmpty());
        const int usage = sim.child<QProgressBar>("ProgressBarMemUsage")->value();
        // Strictly between 0 and 100: the recorded jobs use some of the memory but do not fill it.
        QVERIFY(usage > 0 && usage < 100);
        QVERIFY(sim.child<QPushButton>("buttonDownload")->isEnabled());
        QVERIFY(sim.child<QPushButton>("ButtonEraseAllJobs")->isEnabled());
        QVERIFY(sim.child<QPushButton>("ButtonConnectRVX")->isEnabled());

        sim.window->resize(900, 620);
        QTest::qWait(50);
        // The snapshot is saved to /tmp; a failed save fails the test.
        QVERIFY(sim.window->grab().save(QStringLiteral("/tmp/h10_tool_info_connected.png")));
    }

    // The device path cannot be opened, so connecting fails and the failure reason is appended to
    // the message.
    void noAnswerSaysNotConnected() {
        SimulatedWindow sim;
        sim.connectTo(QStringLiteral("/dev/no-such-tool"));
        QVERIFY(!sim.panel().session().connected());
        // The port that would not open is named with the reason.
        QCOMPARE(sim.messages, QStringList{QStringLiteral("Tool not responding. Check connection.\n"
                                                          "/dev/no-such-tool: no such device")});
        // The jobs grid reports the state in row 2, column 1 rather than listing jobs.
        QCOMPARE(sim.cell("StringGridJobs", 2, 1), QStringLiteral("Not connected"));
        QVERIFY(sim.cell("StringGridToolChain", 0, 0).isEmpty());
        QVERIFY(!sim.child<QPushButton>("buttonDownload")->isEnabled());
    }

    // Cancel, shown only while a download runs, is pressed before the first block is read.
    void cancelledDownloadSaysWhichJobWasCutShort() {
        SimulatedWindow sim;
        sim.answerDialogs = false;  // this test presses Cancel from its own start-time answer
        sim.window->show();
        sim.connectTo(QStringLiteral("sim"));
        sim.messages.clear();
        // The Cancel button must be hidden before any download starts.
        auto* cancel = sim.child<QPushButton>("ButtonCancelDownload");
        QVERIFY(cancel->isHidden());
        // Run with Download All unticked; the test's file answer below names the single file
        // job1.rvx in the temporary folder.
        sim.child<QCheckBox>("CheckBoxDownloadAllJobs")->setChecked(false);
        const QString file = sim.folder.filePath(QStringLiteral("job1.rvx"));
        QTimer dialogs;
        // This timer handles only file and date-time dialogs; message boxes still reach the
        // fixture's answerer, because answerDialogs gates only those two dialog types.
        QObject::connect(&dialogs, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                files->selectFile(file);
                static_cast<QDialog*>(files)->accept();
            } else if (auto* start = qobject_cast<DateTimeDialog*>(modal)) {
                // Cancel is pressed only once it is visible and enabled, meaning a download is
                // under way. The start-time dialog is still accepted, so the worker goes on and
                // sees the cancel before its first block.
                if (cancel->isVisible() && cancel->isEnabled()) {
                    QVERIFY(sim.window->grab().save(
                        QStringLiteral("/tmp/r16_tool_info_downloading.png")));
                    cancel->click();
                }
                start->accept();
            }
        });
        dialogs.start(10);
        sim.child<QPushButton>("buttonDownload")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sim.panel().session().busy(), kOperationTimeoutMs);
        // Retried because hiding Cancel can follow the end of the busy state by a queued event.
        QTRY_VERIFY(cancel->isHidden());
        // Exactly one message, naming job 1 as the one left partial.
        QCOMPARE(sim.messages, QStringList{QStringLiteral(
                                   "Download cancelled. Job 1 was cut short: its file holds the "
                                   "data read until then.")});
    }

    // A close request made while the connection is running is refused; once the session is idle,
    // the same request closes the window.
    void windowStaysOpenWhileTheToolWorks() {
        SimulatedWindow sim;
        sim.window->show();
        sim.startConnect(QStringLiteral("sim"));
        sim.window->close();
        QVERIFY(sim.window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!sim.panel().session().busy(), kOperationTimeoutMs);
        sim.window->close();
        QVERIFY(!sim.window->isVisible());
    }

    void longPressOnAJobShowsWhereItLies() {
        SimulatedWindow sim;
        sim.window->show();
        sim.connectTo(QStringLiteral("sim"));
        auto* jobs = sim.child<QTableWidget>("StringGridJobs");
        const QPoint firstRow = jobs->visualItemRect(jobs->item(0, 0)).center();
        // The button is held without release; QTRY waits for the long-press delay to open
        // FormJobInfo.
        QTest::mousePress(jobs->viewport(), Qt::LeftButton, {}, firstRow);
        QTRY_VERIFY(sim.window->findChild<QDialog*>(QStringLiteral("FormJobInfo")));
        QTest::mouseRelease(jobs->viewport(), Qt::LeftButton, {}, firstRow);
        auto* form = sim.window->findChild<QDialog*>(QStringLiteral("FormJobInfo"));
        const auto* cells = form->findChild<QTableWidget*>();
        QCOMPARE(cells->item(0, 0)->text(), QStringLiteral("Job 1"));
        // The job info form holds four rows, with the job's name in the first cell.
        QCOMPARE(cells->rowCount(), 4);

        // A short press opens nothing more.
        delete form;
        // The earlier form is deleted first, so the check below can only find a newly opened one.
        QTest::mouseClick(jobs->viewport(), Qt::LeftButton, {}, firstRow);
        // Waits 100 ms past the long-press delay, so a click wrongly taken as a long press would
        // have opened the form by then.
        QTest::qWait(JobGridView::kLongPressMs + 100);
        QVERIFY(!sim.window->findChild<QDialog*>(QStringLiteral("FormJobInfo")));
    }

    void readBlockWritesTheBlockToTheMemo() {
        SimulatedWindow sim;
        sim.connectTo(QStringLiteral("sim"));
        // Lets queued events fill the Program page after the connect, before its cell is read.
        QCoreApplication::processEvents();
        QCOMPARE(sim.cell("StringGridProgram", 0, 1), QStringLiteral("1.0"));
        // The chip, sector and block of the first recorded job's first address are typed into the
        // three spin boxes.
        const sim::FlashAddress firstJobBlock = sim.jobs.front().first;
        sim.child<QSpinBox>("SpinEditChip")->setValue(firstJobBlock.chip);
        sim.child<QSpinBox>("SpinEditSector")->setValue(firstJobBlock.sector);
        sim.child<QSpinBox>("SpinEditBlock")->setValue(firstJobBlock.block);
        sim.child<QPushButton>("ButtonReadBlock")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sim.panel().session().busy(), kOperationTimeoutMs);

        const auto block = sim.simulator.flash().readBlock(firstJobBlock);
        QVERIFY(block);
        // The memo must hold the block as uppercase hex with no separators, for example bytes
        // 0x0A, 0xFF give "0AFF".
        const QByteArray bytes(reinterpret_cast<const char*>(block->data()),
                               static_cast<qsizetype>(block->size()));
        QCOMPARE(sim.child<QPlainTextEdit>("MemoMemory")->toPlainText(),
                 QString::fromLatin1(bytes.toHex().toUpper()));
    }

    void formatErasesTheJobsSectorBySector() {
        SimulatedWindow sim;
        sim.connectTo(QStringLiteral("sim"));
        const sim::FlashAddress firstJobBlock = sim.jobs.front().first;
        // Set before the click, so the fixture presses Yes on the confirmation question.
        sim.answerYes = true;
        sim.child<QPushButton>("ButtonFormat")->click();
        // The click returns only after the question is answered, which leaves exactly one message
        // so far.
        QCOMPARE(sim.messages.size(), 1);  // the question before the format
        auto* form = sim.window->findChild<QDialog*>(QStringLiteral("FormFormat"));
        QVERIFY(form);
        form->findChild<QPushButton*>(QStringLiteral("ButtonStartFormat"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sim.panel().session().busy(), kOperationTimeoutMs);
        // The format itself adds no message.
        QCOMPARE(sim.messages.size(), 1);

        const auto* total = form->findChild<QProgressBar*>(QStringLiteral("ProgressBarTotal"));
        // The total bar ends at its maximum, and a maximum above 1 shows the work went in more
        // than one step.
        QCOMPARE(total->value(), total->maximum());
        QVERIFY(total->maximum() > 1);
        QVERIFY(!form->findChild<QPushButton*>(QStringLiteral("ButtonDone"))->isHidden());
        // Memory usage drops to 0, and the first job's block now reads as all 0xFF bytes.
        QCOMPARE(sim.child<QProgressBar>("ProgressBarMemUsage")->value(), 0);
        const auto block = sim.simulator.flash().readBlock(firstJobBlock);
        QVERIFY(block &&
                std::ranges::all_of(*block, [](std::uint8_t byte) { return byte == 0xFF; }));
        // The Program page reads the program back: the format left none.
        QCoreApplication::processEvents();
        QVERIFY(sim.cell("StringGridProgram", 0, 1).isEmpty());
    }

    // Only tools whose tool-chain column 2 differs from "N/A" count as calibrated, and the memory
    // row at 0 is included in the scan.
    void calFilesFormListsTheCalibratedTools() {
        SimulatedWindow sim;
        sim.connectTo(QStringLiteral("sim"));
        auto* form = sim.formOpenedBy("ButtonCalFiles", "FormSaveCals");
        QVERIFY(form);
        const auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StringGridSaveCals"));
        // The same tools and status the Tool Info grid shows for the calibrated tools.
        QStringList calibrated;
        for (int row = 0; !sim.cell("StringGridToolChain", row, 0).isEmpty(); ++row)
            if (sim.cell("StringGridToolChain", row, 2) != QStringLiteral("N/A"))
                calibrated << sim.cell("StringGridToolChain", row, 1);
        QVERIFY(!calibrated.isEmpty());
        // Each of the first rows of the save grid names one of those tools with the status "Not
        // present".
        for (int row = 0; row < calibrated.size(); ++row) {
            QVERIFY(calibrated.contains(grid->item(row, 1)->text()));
            QCOMPARE(grid->item(row, 2)->text(), QStringLiteral("Not present"));
        }
        // No item exists in the row after them, so the form lists no other tools.
        QVERIFY(!grid->item(static_cast<int>(calibrated.size()), 0));

        auto* box = form->findChild<QCheckBox*>(QStringLiteral("CheckBoxSave0"));
        // The checkbox caption follows its state, switching between the two texts.
        QCOMPARE(box->text(), QStringLiteral("Dont save Cal File"));
        box->setChecked(true);
        QCOMPARE(box->text(), QStringLiteral("Save Cal File"));
    }

    void downloadAllTakesTheProposedFolderAsItStands() {
        SimulatedWindow sim;
        sim.connectTo(QStringLiteral("sim"));
        QVERIFY(sim.child<QCheckBox>("CheckBoxDownloadAllJobs")->isChecked());
        sim.child<QPushButton>("buttonDownload")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sim.panel().session().busy(), kOperationTimeoutMs);

        QVERIFY2(sim.messages.isEmpty(), qPrintable(sim.messages.join('\n')));
        // The first dialog chooses the folder, then one start-time dialog follows per job: with 3
        // jobs there are 4 titles.
        QCOMPARE(sim.dialogs.front(),
                 QStringLiteral("Select directory to create to save files to"));
        QCOMPARE(sim.dialogs.size(), static_cast<qsizetype>(1 + sim.jobs.size()));
        // The folder and file names are fixed by the demo scenario's memory; job numbers in the
        // names start at 1.
        const QDir folder(sim.folder.filePath(QStringLiteral("MemoryRL01021_Datafiles")));
        for (std::size_t job = 1; job <= sim.jobs.size(); ++job)
            QVERIFY2(folder.exists(QStringLiteral("RVX-RL01021_Job%1_RawCounts.rvx").arg(job)),
                     qPrintable(folder.entryList().join(' ')));
    }

    void quickConnectWarnsWhenTicked() {
        SimulatedWindow sim;
        sim.window->show();
        auto* box = sim.child<QCheckBox>("CheckBoxQuickConnect");
        // The checkbox is visible as soon as the window is shown, without any connect.
        QVERIFY(box->isVisible());  // the supervisor level is on from start-up
        QCOMPARE(box->toolTip(),
                 QStringLiteral("Connect to memory module, without reading job data"));
        box->click();
        // Ticking raises exactly one message with the warning text below.
        QTRY_COMPARE(sim.messages.size(), 1);
        QCOMPARE(sim.messages.front(),
                 QStringLiteral("You have turned Quick Connect on. The software will NOT display "
                                "any jobs. You cannot read from memory or download jobs with Quick "
                                "Connect selected."));
        // The 50 ms wait gives the answerer several ticks to catch any message that might appear.
        box->click();  // unticking says nothing
        QTest::qWait(50);
        QCOMPARE(sim.messages.size(), 1);
    }

    void memoryToolsReachNoFurtherThanTheConnectedMemory() {
        SimulatedWindow sim;
        auto* sector = sim.child<QSpinBox>("SpinEditSector");
        auto* block = sim.child<QSpinBox>("SpinEditBlock");
        // Before a memory is known the sector range is 0..7; the value 7 is set to check clamping
        // after the connect.
        QCOMPARE(sector->maximum(), 7);  // before a memory is known: the largest chip
        sector->setValue(7);
        sim.connectTo(QStringLiteral("sim"));
        // The demo memory is one 64-megabit chip: 4 sectors of 256 blocks.
        QCOMPARE(sim.simulator.flash().sizeCodes()[0], 64);
        // After connecting, the sector maximum drops to 3 and the value 7 is clamped to 3. Blocks
        // run 0..255, while the chip range keeps its maximum of 7.
        QCOMPARE(sector->maximum(), 3);
        QCOMPARE(sector->value(), 3);
        QCOMPARE(block->maximum(), 255);
        QCOMPARE(sim.child<QSpinBox>("SpinEditChip")->maximum(), 7);
    }

    void languageSwitchDisconnectsAndRenamesTheTools() {
        SimulatedWindow sim;
        sim.connectTo(QStringLiteral("sim"));
        QVERIFY(sim.panel().session().connected());
        QCOMPARE(sim.cell("StringGridToolChain", 0, 0), QStringLiteral("Memory"));

        // Switching language drops the connection, clears the tool-chain grid and disables the job
        // buttons.
        sim.window->changeLanguage(Language::Spanish);
        ToolSession& session = sim.panel().session();
        QVERIFY(!session.connected());
        QVERIFY(!session.toolString().MemoryPresent);
        QVERIFY(sim.cell("StringGridToolChain", 0, 0).isEmpty());
        QCOMPARE(sim.cell("StringGridJobs", 2, 1), QStringLiteral("No conectada"));
        QVERIFY(!sim.child<QPushButton>("buttonDownload")->isEnabled());
        QVERIFY(!sim.child<QPushButton>("ButtonEraseAllJobs")->isEnabled());
        // The tool string read in English answers to its Spanish names now.
        QCOMPARE(session.toolString().Memory.Name, toolTypeName(kMemory));
        QCOMPARE(QString::fromStdString(toolTypeName(kSpinner)), QStringLiteral("Molinete"));
        for (const ToolObj& tool : session.toolString().ToolChain)
            QCOMPARE(tool.ToolName, toolTypeName(tool.ToolType));
        // A command needs the tool string connected again.
        sim.child<QPushButton>("ButtonReadBlock")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!session.busy(), kOperationTimeoutMs);
        QCOMPARE(sim.messages, QStringList{QStringLiteral(
                                   "No hay módulo de memoria, no se puede realizar esta acción.")});
        // The language is process-wide, as toolTypeName shows above, so English is restored for
        // the slots that run after this one.
        sim.window->changeLanguage(Language::English);
    }

    void serialNumberFormWritesIntoTheToolString() {
        SimulatedWindow sim;
        sim.connectTo(QStringLiteral("sim"));
        auto* form = sim.formOpenedBy("ButtonSerialNumber", "FormSerialLength");
        QVERIFY(form);
        auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StringGridSNandTL"));
        // Row 0 is the memory module; row 1 the first sensor.
        const QString code = grid->item(1, 1)->text();
        grid->item(1, 2)->setText(QStringLiteral("00042"));
        form->findChild<QPushButton*>(QStringLiteral("ButtonSave"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!sim.panel().session().busy(), kOperationTimeoutMs);
        QVERIFY2(sim.messages.isEmpty(), qPrintable(sim.messages.join('\n')));

        // Some simulated tool now has serial 42, so the save reached the tool string.
        QVERIFY(std::ranges::any_of(sim.simulator.tools(), [](const sim::SimTool& tool) {
            return tool.serialNumber == 42;
        }));
        QCOMPARE(grid->item(1, 2)->text(), QStringLiteral("00042"));
        // The tool-chain identity is the code followed by the padded serial.
        QCOMPARE(sim.cell("StringGridToolChain", 1, 1), code + QStringLiteral("00042"));
    }
};

}  // namespace rvxmod::app

// Creates the QApplication and runs the private slots in declaration order.
QTEST_MAIN(rvxmod::app::ToolInfoPanelTest)
#include "tool_info_panel_test.moc"
