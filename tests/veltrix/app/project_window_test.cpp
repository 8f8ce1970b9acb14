#include <QCheckBox>
#include <QFile>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "common/ini_file.h"
#include "tests/veltrix/app/window_start.h"
#include "veltrix/app/gradient_page.h"

namespace veltrix {

using rvx::testing::ScriptedUserPort;
using testing::depthFixture;
using testing::Start;

class ProjectWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingWithYesSavesTheProjectAndCancellingTheSaveKeepsTheWindow() {
        const QTemporaryDir folder;
        const QString project = folder.filePath(QStringLiteral("alpha1"));
        Start start(folder.path());
        start.window->show();
        start.loadDepthFile();

        start.exitAnswers = {YesNoCancel::Yes};
        QVERIFY(!start.window->close());  // the save dialog was cancelled
        QCOMPARE(start.port.textsOf(ScriptedUserPort::Kind::SaveFile),
                 std::vector<std::string>{"Saving a Report File"});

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
        QVERIFY(!start.window->saveProjectCommand());  // nothing loaded: no dialog at all
        QVERIFY(start.port.textsOf(ScriptedUserPort::Kind::SaveFile).empty());

        start.loadDepthFile();
        start.port.paths.push_back(project.toStdString());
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
        second.window->commands().depthFile->trigger();  // cancelled
        QCOMPARE(second.port.offeredFilters, std::vector<int>{4});
    }

    void deviatedWellShowsTheTvdControlsAndThePointCountSizesTheTable() {
        const QTemporaryDir folder;
        Start start(folder.path());
        start.window->show();
        start.loadDepthFile();
        GradientPage& page = start.window->gradientPage();
        QVERIFY(page.tvdTable().isHidden());
        page.deviatedBox().setChecked(true);
        QVERIFY(!page.tvdTable().isHidden() && !page.tvdPoints().isHidden());
        QVERIFY(start.window->gradients().deviated);
        QCOMPARE(page.tvdTable().model()->rowCount(), 5);
        page.tvdPoints().setValue(3);
        QCOMPARE(page.tvdTable().model()->rowCount(), 3);
        QCOMPARE(start.window->gradients().tvd.pointCount(), 3);
        QCOMPARE(page.table().model()->headerData(6, Qt::Horizontal).toString(),
                 QStringLiteral("T. Grad."));

        start.port.answers = {true};
        start.window->commands().clear->trigger();
        QVERIFY(!start.window->gradients().deviated);
        QVERIFY(page.tvdTable().isHidden());
        QCOMPARE(page.tvdPoints().value(), 5);
    }
};

}  // namespace veltrix

QTEST_MAIN(veltrix::ProjectWindowTest)
#include "project_window_test.moc"
