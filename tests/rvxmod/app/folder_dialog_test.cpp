/*
 * Drives FolderDialog::choose through its modal dialog. Before each call, a zero-delay timer is
 * queued that finds the active modal widget once the dialog runs. It then optionally edits the
 * name field and clicks the accept or reject button. Data rows cover a proposed folder that does
 * not exist yet, one that does, and a typed name of either kind, and the chosen path must be the
 * parent joined with the expected name.
 */
#include "rvxmod/app/dialogs/folder_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace rvxmod::app {

class FolderDialogTest : public QObject {
    Q_OBJECT

private:
    // Acts on the next modal dialog once it shows: an optional edit, then a click on the button
    // of the role. A dialog the click does not close is cancelled soon after, so the test ends.
    static void answerWith(QDialogButtonBox::ButtonRole role,
                           std::function<void(QWidget*)> edit = {}) {
        // A zero delay fires only once the event loop runs, which is inside choose's modal loop,
        // so answerWith is called before the dialog opens.
        QTimer::singleShot(0, [role, edit] {
            QWidget* dialog = QApplication::activeModalWidget();
            // QVERIFY here returns only from the lambda, so a failure does not end the test
            // function itself.
            QVERIFY(dialog);
            if (edit) edit(dialog);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            // Every button with the role is clicked, not just the first.
            for (QAbstractButton* button : buttons->buttons())
                if (buttons->buttonRole(button) == role) button->click();
            // With the dialog as the timer's context, the reject does not fire if the dialog is
            // destroyed first.
            if (auto* open = qobject_cast<QDialog*>(dialog))
                QTimer::singleShot(1000, open, &QDialog::reject);
        });
    }

private Q_SLOTS:
    void choosesFoldersWhetherTheyExistOrNot_data() {
        QTest::addColumn<QString>("proposedName");
        QTest::addColumn<QString>("typedName");  // empty: the proposal is taken as it stands
        QTest::addColumn<QString>("chosenName");
        QTest::newRow("the proposal, not made yet, in one click") << "Memory_Datafiles"
                                                                  << ""
                                                                  << "Memory_Datafiles";
        QTest::newRow("a folder that exists") << "existing"
                                              << ""
                                              << "existing";
        QTest::newRow("another new name typed") << "Memory_Datafiles"
                                                << "mine"
                                                << "mine";
        QTest::newRow("an existing folder typed") << "Memory_Datafiles"
                                                  << "existing"
                                                  << "existing";
    }

    void choosesFoldersWhetherTheyExistOrNot() {
        QFETCH(QString, proposedName);
        QFETCH(QString, typedName);
        QFETCH(QString, chosenName);
        // QTemporaryDir removes the parent and everything in it when the test ends.
        QTemporaryDir parent;
        QVERIFY(QDir(parent.path()).mkdir(QStringLiteral("existing")));
        // The lambda captures the fetched locals by reference; it runs while choose blocks, so
        // they are still alive.
        answerWith(QDialogButtonBox::AcceptRole, [&](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QCOMPARE(name->text(), proposedName);
            if (!typedName.isEmpty()) name->setText(typedName);
            // Only the first row saves a picture of the dialog into the system temp folder.
            if (QTest::currentDataTag() == QByteArray("the proposal, not made yet, in one click"))
                dialog->grab().save(
                    QDir::temp().filePath(QStringLiteral("r16u_folder_dialog.png")));
        });
        const auto chosen = FolderDialog::choose(nullptr, QStringLiteral("Select directory"),
                                                 parent.filePath(proposedName));
        // An empty optional means nothing was chosen, so an accept must yield a value.
        QVERIFY(chosen);
        QCOMPARE(*chosen, parent.filePath(chosenName));
    }

    void cancelChoosesNothing() {
        QTemporaryDir parent;
        answerWith(QDialogButtonBox::RejectRole);
        // Reject yields an empty optional even though a proposal was given.
        QVERIFY(!FolderDialog::choose(nullptr, QStringLiteral("Select directory"),
                                      parent.filePath(QStringLiteral("Memory_Datafiles"))));
    }
};

}  // namespace rvxmod::app

QTEST_MAIN(rvxmod::app::FolderDialogTest)
#include "folder_dialog_test.moc"
