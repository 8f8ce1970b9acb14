#pragma once

#include <QFileDialog>
#include <optional>

namespace rvxmod::app {

// Asks for a folder to write into: a save dialog whose name box holds the proposed folder, which
// need not exist yet, so one click takes the proposal. A folder typed or proposed that exists is
// chosen as it is rather than opened. The caller creates the folder.
class FolderDialog : public QFileDialog {
    Q_OBJECT
public:
    FolderDialog(QWidget* parent, const QString& title, const QString& proposedFolder);

    // Shows the dialog modally; nothing when it is cancelled.
    static std::optional<QString> choose(QWidget* parent, const QString& title,
                                         const QString& proposedFolder);

public Q_SLOTS:
    void accept() override;
};

}  // namespace rvxmod::app
