/*
 * Starts the GUI. It sets the application and organisation names, works out the main window's file
 * locations, and runs the Qt event loop until it returns.
 */
#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "rvxmod/app/main_window.h"
#include "rvxmod/program/current_draw_folder.h"
#include "rvxmod/shell/preferences.h"
#include "rvxmod/shell/preferences_location.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // rvxmod-cli finds the same preferences file from these names.
    QApplication::setApplicationName(QString::fromUtf8(rvxmod::kApplicationName));
    QApplication::setOrganizationName(QString::fromUtf8(rvxmod::kOrganizationName));

    // AppConfigLocation is built from the names set just above, so it must come after them. The
    // preferences file lives in that folder, and the current-draw folder is resolved from the
    // executable's folder and the working directory.
    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const rvxmod::app::MainWindowSetup setup{
        QDir::currentPath(),
        QDir(configFolder).filePath(QLatin1String(rvxmod::kPreferencesFileName.data())),
        QString::fromStdString(rvxmod::program::currentDrawFolder(
                                   QCoreApplication::applicationDirPath().toStdString(),
                                   QDir::currentPath().toStdString())
                                   .string())};
    rvxmod::app::TForm1 window(setup);
    window.show();
    return QApplication::exec();
}
