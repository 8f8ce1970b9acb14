/*
 * Builds a main window around an in-memory simulated tool string on a virtual clock, with a
 * temporary folder for its settings file, so tests can drive the Tool Info page without a person
 * at the keyboard. The constructor records the demo scenario's jobs through the simulator's flash.
 * It then gives the panel a session that owns both the clock and a port bound to the simulator. A
 * 10 ms timer answers whatever modal dialog is on top, noting message texts and dialog titles for
 * the tests to check. A test sets answerYes or answerDialogs before the action that raises the
 * question, then waits on the session's busy flag.
 */
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "rvxmod/app/dialogs/date_time_dialog.h"
#include "rvxmod/app/dialogs/message_window.h"
#include "rvxmod/app/main_window.h"
#include "rvxmod/app/pages/tool_info/tool_info_panel.h"
#include "rvxmod/app/tool_session.h"
#include "rvxmod/app/widgets/radio_group.h"
#include "rvxmod/sim/recorded_memory.h"
#include "rvxmod/sim/simulator_port.h"

namespace rvxmod::app {

// Upper bound for waiting until the session stops being busy after a command; every wait in these
// tests uses it.
inline constexpr int kOperationTimeoutMs = 60000;

// A tool string with recorded jobs in memory, on virtual time, behind the window's Tool Info page.
struct SimulatedWindow {
    // Declared first, so it is destroyed last, after the window whose settings file lives in it.
    QTemporaryDir folder;
    std::unique_ptr<TForm1> window;
    sim::ToolStringSimulator simulator{sim::demoScenario()};
    std::vector<sim::RecordedJob> jobs;
    QStringList messages;
    QStringList dialogs;        // titles of the file and date-time dialogs
    bool answerYes = false;     // questions are cancelled unless this is set
    bool answerDialogs = true;  // off for a test that answers its file dialogs itself
    QTimer messageAnswerer;

    explicit SimulatedWindow(const QString& currentDrawFolder = {}) {
        // The recorded jobs are kept so tests can compare the grids and files the window produces
        // against them.
        jobs = sim::recordScenarioJobs(sim::demoScenario(), simulator.flash());
        // The settings file is created inside the temporary folder; an empty currentDrawFolder is
        // passed through as given.
        window = std::make_unique<TForm1>(MainWindowSetup{
            folder.path(), folder.filePath(QStringLiteral("QZ_RVXMod.ini")), currentDrawFolder});
        auto clock = std::make_unique<link::VirtualClock>();
        auto port = std::make_unique<sim::SimulatorPort>(simulator, *clock, "sim");
        // The port takes the clock by reference before the pointer moves into the session; moving
        // a unique_ptr leaves the clock object where it is.
        QVERIFY(
            panel().setSession(std::make_unique<ToolSession>(std::move(clock), std::move(port))));
        // Every message is noted and closed, so a worker waiting on it goes on.
        QObject::connect(&messageAnswerer, &QTimer::timeout, [this] {
            // Only the topmost modal widget is handled on each tick, so nested dialogs are
            // answered one per tick, outermost last.
            QWidget* modal = QApplication::activeModalWidget();
            // The folder and the start times: taken as proposed.
            if (answerDialogs &&
                (qobject_cast<QFileDialog*>(modal) || qobject_cast<DateTimeDialog*>(modal))) {
                dialogs << modal->windowTitle();
                static_cast<QDialog*>(modal)->accept();
                return;
            }
            // Any other modal dialog is left alone for the test to answer.
            if (modal != &window->messageWindow()) return;
            messages << modal->findChild<QPlainTextEdit*>()->toPlainText();
            auto* yes = modal->findChild<QPushButton*>(QStringLiteral("ButtonYes"));
            // Yes is pressed only when the test asked for it and the message shows that button;
            // otherwise Escape closes the message as cancelled.
            if (answerYes && yes->isVisible())
                yes->click();
            else
                QTest::keyClick(modal, Qt::Key_Escape);
        });
        // Started last, once the window and session exist, so the first tick never sees a
        // half-built window.
        messageAnswerer.start(10);
    }

    // Returns the first ToolInfoPanel found under the window.
    ToolInfoPanel& panel() const { return *window->findChild<ToolInfoPanel*>(); }
    template <class W>
    W* child(const char* name) const {
        return window->findChild<W*>(QLatin1String(name));
    }
    QString cell(const char* grid, int row, int column) const {
        const QTableWidgetItem* item = child<QTableWidget>(grid)->item(row, column);
        return item ? item->text() : QString();
    }

    // The click runs synchronously, so the form is looked up by object name after it returns; the
    // result is null if no dialog of that name remains under the window.
    QDialog* formOpenedBy(const char* button, const char* form) const {
        child<QPushButton>(button)->click();
        return window->findChild<QDialog*>(QLatin1String(form));
    }

    // Returns right after Connect is pressed, without waiting for the session; tests use this to
    // act while the connection is still running.
    void startConnect(const QString& device) const {
        child<RadioGroup>("RadioGroupComPort")->setIndex(1);
        child<QLineEdit>("EditComDevice")->setText(device);
        child<QPushButton>("ButtonConnectRVX")->click();
    }

    // Waits up to kOperationTimeoutMs for the session to stop being busy, failing the test
    // otherwise.
    void connectTo(const QString& device) {
        startConnect(device);
        QTRY_VERIFY_WITH_TIMEOUT(!panel().session().busy(), kOperationTimeoutMs);
    }
};

}  // namespace rvxmod::app
