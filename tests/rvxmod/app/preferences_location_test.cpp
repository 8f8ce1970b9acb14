// The command line finds the window's preferences file without Qt; both must name the same file.
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "rvxmod/shell/preferences.h"
#include "rvxmod/shell/preferences_location.h"

namespace rvxmod::app {

// Checks that defaultPreferencesPath, used by the command line, gives the same path as
// QStandardPaths' writable AppConfigLocation joined with kPreferencesFileName. Both run under a
// temporary HOME, once with XDG_CONFIG_HOME set and once with it cleared.
class PreferencesLocationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // AppConfigLocation ends in the organization and application names, so both must be set before
    // Qt's side can name the application's folder.
    void initTestCase() {
        QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationName));
        QCoreApplication::setOrganizationName(QString::fromUtf8(kOrganizationName));
    }

    void commandLineAndWindowNameTheSameFile_data() {
        QTest::addColumn<bool>("setConfigHome");
        QTest::newRow("XDG_CONFIG_HOME set") << true;
        QTest::newRow("only HOME set") << false;
    }

    void commandLineAndWindowNameTheSameFile() {
        QFETCH(bool, setConfigHome);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        qputenv("HOME", folder.filePath(QStringLiteral("home")).toUtf8());
        if (setConfigHome) {
            qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
        } else {
            // Cleared rather than left as inherited, so this row tests the fallback under HOME
            // alone.
            qunsetenv("XDG_CONFIG_HOME");
        }
        const QString window =
            QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                .filePath(QLatin1String(kPreferencesFileName.data()));
        const auto commandLine = defaultPreferencesPath();
        QVERIFY(commandLine.has_value());
        QCOMPARE(QString::fromStdString(commandLine->string()), window);
    }
};

}  // namespace rvxmod::app

QTEST_GUILESS_MAIN(rvxmod::app::PreferencesLocationTest)
#include "preferences_location_test.moc"
