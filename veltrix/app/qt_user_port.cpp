/*
 * Implements the user port with Qt message boxes and dialogs, each parented to `parent_`. Messages
 * and questions map to `QMessageBox`. File and folder choices map to `QFileDialog`, and date-time
 * and text prompts use their own dialogs; a cancelled dialog gives `nullopt`. Status text and
 * command enabling go to optional callbacks, and command enabling also drives the wait cursor. All
 * incoming text is read as UTF-8.
 */
#include "veltrix/app/qt_user_port.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "common/text_catalogue.h"
#include "veltrix/app/date_time_conversion.h"

namespace veltrix {
namespace {

QString toQString(std::string_view text) {
    // The view's data and size are both passed, so a view that is not null-terminated converts
    // correctly.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// File-not-found messages carry their own caption; other errors the generic one.
QString errorCaption(std::string_view text) {
    // Trimming lets a message ending in a newline or space still match; the match is
    // case-sensitive.
    return toQString(text).trimmed().endsWith(QStringLiteral("not found"))
               ? QString::fromStdString(rvx::trText("Veltrix", "Open Error"))
               : QString::fromStdString(rvx::trText("Veltrix", "Error"));
}

QString confirmCaption() {
    return QString::fromStdString(rvx::trText("Veltrix", "Confirm"));
}

QStringList filterList(const rvx::FileChoice& choice) {
    QStringList filters;
    for (const std::string& filter : choice.filters) filters << QString::fromStdString(filter);
    return filters;
}

using FileDialog = QString (*)(QWidget*, const QString&, const QString&, const QString&, QString*,
                               QFileDialog::Options);

// Opens the dialog on the choice's filter and reports the filter a file was chosen with.
QString chooseWith(FileDialog dialog, QWidget* parent, const rvx::FileChoice& choice,
                   QFileDialog::Options options) {
    const QStringList filters = filterList(choice);
    // `filterIndex` counts from 1; `value` returns an empty string for an index of 0 or one past
    // the list, instead of failing.
    QString selected = filters.value(choice.filterIndex - 1);
    const QString path = dialog(parent, QString::fromStdString(choice.title),
                                QString::fromStdString(choice.initialPath),
                                filters.join(QStringLiteral(";;")), &selected, options);
    // The filter is reported back counting from 1, only when a file was chosen and a callback is
    // set; a filter not in the list gives `indexOf` −1, so 0 is reported.
    if (!path.isEmpty() && choice.filterChosen) choice.filterChosen(filters.indexOf(selected) + 1);
    return path;
}

std::optional<std::string> chosen(const QString& path) {
    // An empty path is how the Qt dialogs report a cancel.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

}  // namespace

void QtUserPort::showError(std::string_view text) {
    QMessageBox::critical(parent_, errorCaption(text), toQString(text));
}

void QtUserPort::showWarning(std::string_view text) {
    QMessageBox::warning(parent_, QString::fromStdString(rvx::trText("Veltrix", "Warning")),
                         toQString(text));
}

void QtUserPort::showNotice(std::string_view text) {
    QMessageBox::information(parent_, QString::fromStdString(rvx::trText("Veltrix", "Information")),
                             toQString(text));
}

bool QtUserPort::askYesNo(std::string_view text) {
    return QMessageBox::question(parent_, confirmCaption(), toQString(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtUserPort::askYesCancel(std::string_view text) {
    return QMessageBox::question(parent_, confirmCaption(), toQString(text),
                                 QMessageBox::Yes | QMessageBox::Cancel) == QMessageBox::Yes;
}

YesNoCancel QtUserPort::askYesNoCancel(std::string_view text) {
    // Any answer other than Yes or No, such as closing the box, counts as Cancel.
    switch (QMessageBox::question(parent_, confirmCaption(), toQString(text),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return YesNoCancel::Yes;
        case QMessageBox::No:
            return YesNoCancel::No;
        default:
            return YesNoCancel::Cancel;
    }
}

std::optional<std::string> QtUserPort::chooseOpenFile(const rvx::FileChoice& choice) {
    return chosen(chooseWith(&QFileDialog::getOpenFileName, parent_, choice, {}));
}

// Every save of the office program asks its own question about an existing file.
std::optional<std::string> QtUserPort::chooseSaveFile(const rvx::FileChoice& choice) {
    return chosen(chooseWith(&QFileDialog::getSaveFileName, parent_, choice,
                             QFileDialog::DontConfirmOverwrite));
}

std::optional<std::string> QtUserPort::chooseFolder(const rvx::FileChoice& choice) {
    // A folder choice uses neither the filters nor `filterChosen`.
    return chosen(QFileDialog::getExistingDirectory(parent_, QString::fromStdString(choice.title),
                                                    QString::fromStdString(choice.initialPath)));
}

std::optional<rvx::DateTime> QtUserPort::askDateTime(std::string_view prompt,
                                                     rvx::DateTime proposed) {
    // The dialog lives on the stack, and the widgets created with it as parent are deleted when it
    // goes out of scope.
    QDialog dialog(parent_);
    // The dialog takes the parent window's title, or an empty title when there is no parent.
    dialog.setWindowTitle(parent_ ? parent_->windowTitle() : QString());
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(toQString(prompt), &dialog));
    auto* edit = new QDateTimeEdit(toQDateTime(proposed), &dialog);
    edit->setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // `edit` is read before the function returns, while the dialog still owns it.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return fromQDateTime(edit->dateTime());
}

std::optional<std::string> QtUserPort::askText(std::string_view prompt, std::string_view proposed) {
    bool accepted = false;
    const QString text =
        QInputDialog::getText(parent_, parent_ ? parent_->windowTitle() : QString(),
                              toQString(prompt), QLineEdit::Normal, toQString(proposed), &accepted);
    // Cancelling gives `nullopt`, while an accepted empty text gives an empty string.
    if (!accepted) return std::nullopt;
    return text.toStdString();
}

void QtUserPort::setStatus(std::string_view text) {
    // Status text is dropped when no status callback is set.
    if (statusSink_) statusSink_(toQString(text));
}

// The sound number is ignored; every sound is the same system beep.
void QtUserPort::playSound(int) {
    QApplication::beep();
}

void QtUserPort::setCommandsEnabled(bool enabled) {
    // Qt's override cursor is a stack, so each disable pushes a wait cursor and each enable pops
    // one; the calls must come in pairs to restore the cursor.
    if (enabled) {
        QApplication::restoreOverrideCursor();
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    if (commandsSink_) commandsSink_(enabled);
}

}  // namespace veltrix
