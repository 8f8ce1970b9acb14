#include "rvxmod/app/dialogs/folder_dialog.h"

#include <QFileInfo>

namespace rvxmod::app {

FolderDialog::FolderDialog(QWidget* parent, const QString& title, const QString& proposedFolder)
    : QFileDialog(parent, title) {
    setObjectName(QStringLiteral("FolderDialog"));
    // Qt's own dialog: the platform's folder pickers only return folders that exist.
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::DontConfirmOverwrite);
    setFileMode(QFileDialog::AnyFile);
    setAcceptMode(QFileDialog::AcceptSave);
    setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    setLabelText(QFileDialog::FileName, tr("Folder name:"));
    setLabelText(QFileDialog::Accept, tr("Select"));
    // Only folders are listed, so the choice of file types has nothing to offer.
    for (const char* name : {"fileTypeCombo", "fileTypeLabel"})
        if (auto* widget = findChild<QWidget*>(QLatin1String(name))) widget->hide();
    const QFileInfo proposed(proposedFolder);
    setDirectory(proposed.absolutePath());
    selectFile(proposed.fileName());
}

std::optional<QString> FolderDialog::choose(QWidget* parent, const QString& title,
                                            const QString& proposedFolder) {
    FolderDialog dialog(parent, title, proposedFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

void FolderDialog::accept() {
    // The file dialog would open an existing folder named in the box; here it is the choice.
    const QStringList chosen = selectedFiles();
    if (!chosen.isEmpty() && QFileInfo(chosen.first()).isDir()) {
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
}

}  // namespace rvxmod::app
