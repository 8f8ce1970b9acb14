/*
 * Each test starts a fresh TForm1 in a temporary folder, optionally seeded with a sound list and a
 * preferences file. It drives the window through its controls and public calls, then checks
 * widgets and played sounds. Many tests also close the window and read the preferences file back
 * with loadPreferences. The Started holder ties the folder's life to the window's, so every file
 * the window reads or writes is in that folder.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <thread>

#include "rvxmod/app/bgr_colour.h"
#include "rvxmod/app/help_file.h"
#include "rvxmod/app/main_window.h"
#include "rvxmod/app/navigation_panel.h"
#include "rvxmod/app/pages/config/other_options.h"
#include "rvxmod/app/pages/config_page.h"
#include "rvxmod/app/pages/program_page.h"
#include "rvxmod/app/pages/sample_page.h"
#include "rvxmod/app/pages/tool_info_page.h"
#include "rvxmod/app/scrolling_status.h"
#include "rvxmod/app/widgets/radio_group.h"
#include "rvxmod/shell/preferences.h"

namespace rvxmod::app {

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // A start-up directory of its own per test, so nothing touches the user's files.
    struct Started {
        // Declared before window, so the window is destroyed while its folder still exists.
        std::unique_ptr<QTemporaryDir> folder = std::make_unique<QTemporaryDir>();
        std::unique_ptr<TForm1> window;

        QString preferencesPath() const { return folder->filePath("QZ_RVXMod.ini"); }
        // Finds a child of the window by object name; findChild gives null when none matches.
        template <class W>
        W* child(const char* name) const {
            return window->findChild<W*>(QLatin1String(name));
        }
    };

    // QVERIFY in a void helper returns only from the helper, so a failed open leaves the caller
    // running.
    static void writeFile(const QString& path, const QByteArray& text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    static void start(Started& started, bool withSoundList, const QByteArray& preferences = {}) {
        // Without this file the sound switches stay off, as the later test without a sound list
        // checks.
        if (withSoundList)
            writeFile(started.folder->filePath("RVXWaveList.wvl"), "click.wav\r\n\r\nmsg.wav\r\n");
        if (!preferences.isEmpty()) writeFile(started.preferencesPath(), preferences);
        started.window = std::make_unique<TForm1>(
            MainWindowSetup{started.folder->path(), started.preferencesPath()});
    }

    // Closing writes the preferences, so they are read only after close.
    static Preferences closeAndReadPreferences(Started& started) {
        started.window->close();
        return loadPreferences(started.preferencesPath().toStdString());
    }

    // setCurrentIndex alone does not emit activated, the signal a user's choice sends, so it is
    // emitted by hand.
    static void chooseItem(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }

    // The current page's panel takes the active colour and every other panel the inactive one,
    // while all labels share one colour.
    static void verifyNavigationShows(const TForm1& window, TForm1::Page page) {
        QCOMPARE(window.currentPage(), page);
        for (int other = 0; other < TForm1::PageCount; ++other) {
            const NavigationPanel& panel = window.navigationPanel(TForm1::Page(other));
            QCOMPARE(panel.palette().color(QPalette::Window),
                     bgrColour(other == page ? kActivePanelColour : kInactivePanelColour));
            QCOMPARE(panel.label()->palette().color(QPalette::WindowText),
                     bgrColour(kNavigationLabelColour));
        }
    }

private Q_SLOTS:
    // bgrColour takes red from the lowest byte and blue from the third.
    void bgrColoursPutRedInTheLowestByte() {
        QCOMPARE(bgrColour(0x0000FF), QColor(255, 0, 0));
        QCOMPARE(bgrColour(kActivePanelColour), QColor(0xE6, 0xE7, 0xD3));
    }

    void clickOnLabelActsAsClickOnButton() {
        Started started;
        start(started, true);
        TForm1& window = *started.window;
        QCOMPARE(window.currentPage(), TForm1::ToolInfo);
        QSignalSpy played(&window.sounds(), &SoundList::played);
        // Each page is reached twice from ToolInfo, once by a label click and once by a button
        // click, and each must play exactly one sound.
        for (int page : {TForm1::Config, TForm1::Sample, TForm1::About, TForm1::Program}) {
            window.navigate(TForm1::ToolInfo);
            played.clear();
            QTest::mouseClick(window.navigationPanel(TForm1::Page(page)).label(), Qt::LeftButton);
            verifyNavigationShows(window, TForm1::Page(page));
            QCOMPARE(played.count(), 1);
            QCOMPARE(played.takeFirst().at(0).toInt(), int(SoundItem::PageSwitch));

            window.navigate(TForm1::ToolInfo);
            played.clear();
            window.navigationPanel(TForm1::Page(page)).button()->click();
            verifyNavigationShows(window, TForm1::Page(page));
            QCOMPARE(played.count(), 1);
        }
    }

    void enableButtonsTogglesEveryListedControl() {
        Started started;
        start(started, true);
        TForm1& window = *started.window;
        const struct {
            QWidget* page;
            std::vector<const char*> names;
        } listed[] = {
            {&window.configPage(),
             {"ButtonFormat",          "ButtonReadLine",       "ButtonReadBlock",
              "ButtonCalFiles",        "ButtonBBTable",        "ButtonClear",
              "ButtonSerialNumber",    "ButtonSaveCalDate",    "RadioGroupCalLocation",
              "RadioGroupTimeFormat",  "RadioGroupFileFormat", "RadioGroupCalcMethod",
              "ComboBoxTempUnits",     "ComboBoxPressUnits",   "ComboBoxSpinUnits",
              "EditAtmosphere",        "CheckBoxFilterNone",   "CheckBoxFilterMins",
              "SpinEditFilterMinutes", "ComboBoxLanguage"}},
            {&window.toolInfoPage(),
             {"EditComDevice", "ButtonConnectRVX", "buttonDownload", "CheckBoxDownloadAllJobs",
              "ButtonEraseAllJobs"}},
            {&window.samplePage(),
             {"buttonGetData", "RadioGroupLogSamples", "RadioGroupRealOrRawSampling"}},
            {&window.programPage(),
             {"ButtonProgramTool", "ButtonReadProgram", "ButtonSaveToFile", "ButtonInsertRow",
              "ButtonDeleteRow", "ButtonLoadFromFile"}},
        };
        // count ends as the number of listed controls, and must equal the size of the window's own
        // command control list.
        std::size_t count = 0;
        for (bool on : {false, true}) {
            // Disabled commands set an override cursor, and enabling them removes it.
            started.window->userPort().setCommandsEnabled(on);
            QCOMPARE(QApplication::overrideCursor() != nullptr, !on);
            count = 0;
            for (const auto& page : listed)
                for (const char* name : page.names) {
                    QWidget* control = page.page->findChild<QWidget*>(QLatin1String(name));
                    QVERIFY2(control, name);
                    QVERIFY2(control->isEnabled() == on, name);
                    ++count;
                }
        }
        QCOMPARE(window.commandControls().widgets().size(), count);
    }

    void firstRunStartsWithDefaultsAndClosingSavesThem() {
        Started started;
        start(started, true);
        QCOMPARE(started.child<RadioGroup>("RadioGroupComPort")->index(), 0);
        QCOMPARE(started.child<RadioGroup>("RadioGroupFileFormat")->index(), 0);
        QCOMPARE(started.child<RadioGroup>("RadioGroupTimeFormat")->index(), 0);
        QCOMPARE(started.child<RadioGroup>("RadioGroupCalLocation")->index(), 0);
        QCOMPARE(started.child<RadioGroup>("RadioGroupCalcMethod")->index(), 0);
        QCOMPARE(started.child<QComboBox>("ComboBoxPressUnits")->currentText(), QString("psiA"));
        QCOMPARE(started.child<QComboBox>("ComboBoxTempUnits")->currentText(), QString("DegC"));
        QCOMPARE(started.child<QComboBox>("ComboBoxSpinUnits")->currentText(), QString("Revs/Sec"));
        QCOMPARE(started.child<QComboBox>("ComboBoxLanguage")->currentText(), QString("English"));
        QCOMPARE(started.child<QLineEdit>("EditAtmosphere")->text(), QString("14.30"));
        QVERIFY(started.window->sounds().switches().effectsOn);
        QVERIFY(started.window->sounds().switches().voiceOn);
        QCOMPARE(started.child<RadioGroup>("RadioGroupLogSamples")->index(), 1);
        QCOMPARE(started.child<RadioGroup>("RadioGroupRealOrRawSampling")->index(), 1);
        // The defaults alone do not create the file before close.
        QVERIFY(!QFile::exists(started.preferencesPath()));

        // A nested TempCalFiles folder is made to check that close removes it with its contents.
        QDir(started.folder->path()).mkpath("TempCalFiles/sub");
        // The defaults saved at close read back equal to a default Preferences.
        QCOMPARE(closeAndReadPreferences(started), Preferences{});
        QVERIFY2(!QDir(started.folder->filePath("TempCalFiles")).exists(), "removed at close");
    }

    void atmosphereFollowsThePressureUnitAndIsSavedInPsi() {
        Started started;
        start(started, true);
        auto* units = started.child<QComboBox>("ComboBoxPressUnits");
        auto* atmosphere = started.child<QLineEdit>("EditAtmosphere");
        chooseItem(units, 2);  // kPaA
        // 14.30 psi times 6.89476 is 98.595, shown as 98.60; switching back shows 14.30 again, and
        // the saved value stays in psi whatever unit is chosen.
        QCOMPARE(atmosphere->text(), QString("98.60"));
        chooseItem(units, 0);  // psiA
        QCOMPARE(atmosphere->text(), QString("14.30"));
        chooseItem(units, 2);
        const Preferences saved = closeAndReadPreferences(started);
        QCOMPARE(saved.pUnits, 2);
        QVERIFY(qAbs(saved.atmospherePsi - 14.3) < 0.001);
    }

    void atmosphereFromTheFileIsShownInTheSavedUnit() {
        Started started;
        // The file's value uses a comma decimal mark and is converted from psi into the saved unit
        // before display.
        start(started, true, "[RVXMod_Preferences]\r\nPUnits=3\r\nAtmosphere=14,7\r\n");
        QCOMPARE(started.child<QLineEdit>("EditAtmosphere")->text(), QString("101.35"));
    }

    void exactlyOneTimeFilterBoxIsChecked() {
        Started started;
        start(started, true);
        auto* none = started.child<QCheckBox>("CheckBoxFilterNone");
        auto* mins = started.child<QCheckBox>("CheckBoxFilterMins");
        const struct {
            QCheckBox* clicked;
            bool noneAfter;
        } steps[] = {{mins, false}, {mins, false}, {none, true}, {none, true}, {mins, false}};
        QSignalSpy played(&started.window->sounds(), &SoundList::played);
        for (const auto& step : steps) {
            step.clicked->click();
            QCOMPARE(played.takeFirst().at(0).toInt(), int(SoundItem::Click));
            QCOMPARE(none->isChecked(), step.noneAfter);
            QCOMPARE(mins->isChecked(), !step.noneAfter);
        }
    }

    void withoutSoundListTheSwitchesStayOffButPreferencesSurvive() {
        Started started;
        start(started, false, "[RVXMod_Preferences]\r\nSoundFX=0\r\nVoiceNotify=1\r\n");
        auto* effects = started.child<RadioGroup>("RadioGroupSoundFX");
        auto* voice = started.child<RadioGroup>("RadioGroupVoiceNotify");
        // Without the sound list both switch groups are disabled, effects stay off, and navigation
        // plays nothing.
        QVERIFY(!effects->isEnabled());
        QVERIFY(!voice->isEnabled());
        QVERIFY(!started.window->sounds().switches().effectsOn);
        QSignalSpy played(&started.window->sounds(), &SoundList::played);
        started.window->navigate(TForm1::Config);
        QCOMPARE(played.count(), 0);

        // The file's switch values are kept on save although they could not take effect.
        const Preferences saved = closeAndReadPreferences(started);
        QCOMPARE(saved.soundFX, 0);
        QCOMPARE(saved.voiceNotify, 1);

        // Turning effects on through the options still leaves them off and the group disabled.
        started.window->configPage().otherOptions().chooseSoundEffects(kSwitchOnIndex);
        QCOMPARE(effects->index(), kSwitchOffIndex);
        QVERIFY(!effects->isEnabled());
        QVERIFY(!started.window->sounds().switches().effectsOn);
    }

    void languageSwitchKeepsThePageAndThePreferences() {
        Started started;
        start(started, true,
              "[RVXMod_Preferences]\r\nFileFormat=2\r\nPUnits=4\r\nTimeFilterValue=30\r\n");
        TForm1& window = *started.window;
        window.navigate(TForm1::Config);
        const QString englishLabel = window.navigationPanel(TForm1::Config).label()->text();

        // Switching language keeps the page, title and size, and the voice group shows off and
        // disabled meanwhile.
        window.changeLanguage(Language::Spanish);
        QCOMPARE(window.currentPage(), TForm1::Config);
        QVERIFY(window.navigationPanel(TForm1::Config).label()->text() != englishLabel);
        QCOMPARE(window.windowTitle(), QString("RVXMod 1.25"));
        QCOMPARE(window.size(), QSize(655, 528));
        auto* voice = started.child<RadioGroup>("RadioGroupVoiceNotify");
        QCOMPARE(voice->index(), kSwitchOffIndex);
        QVERIFY(!voice->isEnabled());
        // Read without closing: the language is written to the file at the switch.
        QCOMPARE(loadPreferences(started.preferencesPath().toStdString()).language, 1);

        window.changeLanguage(Language::English);
        QCOMPARE(window.currentPage(), TForm1::Config);
        QCOMPARE(window.navigationPanel(TForm1::Config).label()->text(), englishLabel);
        QCOMPARE(voice->index(), kSwitchOnIndex);
        // Values that came from the file survive both language switches.
        const Preferences saved = closeAndReadPreferences(started);
        QCOMPARE(saved.fileFormat, 2);
        QCOMPARE(saved.pUnits, 4);
        QCOMPARE(saved.timeFilterValue, 30);
        QCOMPARE(saved.language, 0);
        QCOMPARE(saved.voiceNotify, 0);
    }

    void keyChordTogglesTheExtraSupervisorLevel() {
        Started started;
        start(started, true);
        auto* saveCalDate = started.child<QPushButton>("ButtonSaveCalDate");
        // The button is hidden at the normal level.
        QVERIFY(saveCalDate->isHidden());
        const auto chord = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
        // The chord works with focus in a child edit, not only on the window itself.
        QTest::keyClick(started.child<QLineEdit>("EditAtmosphere"), Qt::Key_S, chord);
        QVERIFY(!saveCalDate->isHidden());
        QVERIFY2(!closeAndReadPreferences(started).extraSupervisor,
                 "a level switched on by the chord does not survive a restart");
    }

    void extraLevelFromTheFileSurvivesUntilSwitchedOff() {
        Started started;
        // With Graph=S in the file the level starts on and is saved again at close; the chord then
        // turns it off, and that is saved too.
        start(started, true, "[RVXMod_Preferences]\r\nGraph=S\r\n");
        QVERIFY(!started.child<QPushButton>("ButtonSaveCalDate")->isHidden());
        QVERIFY(closeAndReadPreferences(started).extraSupervisor);

        const auto chord = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
        QTest::keyClick(started.window.get(), Qt::Key_S, chord);
        QVERIFY(started.child<QPushButton>("ButtonSaveCalDate")->isHidden());
        QVERIFY(!closeAndReadPreferences(started).extraSupervisor);
    }

    void missingHelpFileGivesTheErrorText() {
        QTemporaryDir folder;
        // The failure message names the native path of the expected PDF in the folder given.
        const rvx::Status opened = openHelpFile(folder.path());
        QVERIFY(!opened.ok());
        QCOMPARE(QString::fromStdString(opened.error().message),
                 "Error: " + QDir::toNativeSeparators(folder.filePath("RVXModHelp.pdf")) +
                     " : File not found");
    }

    void userPortCallsFromAWorkerThreadRunOnTheWindowThread() {
        Started started;
        start(started, true);
        // A call from another thread shows up only once the window thread handles events, so
        // QTRY_COMPARE waits and spins the event loop.
        std::thread worker([&] { started.window->userPort().setStatus("Connecting to tool..."); });
        QTRY_COMPARE(started.window->statusLine().text(), QString("Connecting to tool..."));
        worker.join();
        // A non-empty status starts the scrolling line, and an empty one stops it.
        QVERIFY(started.window->statusLine().isRunning());
        started.window->userPort().setStatus("");
        QVERIFY(!started.window->statusLine().isRunning());
    }
};

}  // namespace rvxmod::app

QTEST_MAIN(rvxmod::app::MainWindowTest)
#include "main_window_test.moc"
