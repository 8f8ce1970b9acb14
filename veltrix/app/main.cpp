/*
 * Starts the program. It sets up Qt and its translator, makes sure the per-user config folder
 * exists, then builds the main window around a Qt user port and wires the port's callbacks back
 * into the window before running the event loop.
 */
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

#include "common/text_catalogue.h"
#include "veltrix/app/main_window.h"
#include "veltrix/app/qt_user_port.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrix"));
    // Text looked up through the shared catalogue is resolved by Qt's translator under the given
    // context.
    rvx::installTextLookup([](const char* context, const char* sourceText) {
        return QCoreApplication::translate(context, sourceText).toStdString();
    });

    const QString configFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // The folder must exist before the window is built, because its constructor loads settings
    // from it.
    QDir().mkpath(configFolder);

    veltrix::QtUserPort port;
    veltrix::TVedadizizo window(
        port,
        {.configFolder = configFolder.toStdString(),
         .askYesNoCancel = [&port](std::string_view text) { return port.askYesNoCancel(text); },
         .programFolder = QCoreApplication::applicationDirPath().toStdString()});
    // The port only gets its parent window here, after the window exists.
    port.setParentWindow(&window);
    port.onCommandsEnabled([&window](bool enabled) { window.setCommandsEnabled(enabled); });
    port.onStatus([&window](const QString& text) { window.showHint(text); });
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return QApplication::exec();
}
