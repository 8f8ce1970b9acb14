/*
 * Builds the main window. A fixed-width navigation column holds one panel per page, a progress
 * bar, a status line and a help button, and sits beside a stacked widget holding the five pages.
 * The constructor wires the pages to shared state: sounds, command controls, access levels and the
 * user port. It then loads the sound list, access levels and saved preferences, and switches
 * language last if needed. Preferences flow from the file into the pages through applyPreferences
 * and back out through currentPreferences when the language changes and when the window closes. A
 * depth counter makes nested busy periods disable the command controls only once.
 */
#include "rvxmod/app/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

#include "rvxmod/app/bgr_colour.h"
#include "rvxmod/app/dialogs/date_time_dialog.h"
#include "rvxmod/app/dialogs/message_window.h"
#include "rvxmod/app/help_file.h"
#include "rvxmod/app/navigation_panel.h"
#include "rvxmod/app/pages/about_page.h"
#include "rvxmod/app/pages/config/other_options.h"
#include "rvxmod/app/pages/config_page.h"
#include "rvxmod/app/pages/program_page.h"
#include "rvxmod/app/pages/sample/sampling_panel.h"
#include "rvxmod/app/pages/sample_page.h"
#include "rvxmod/app/pages/tool_info/tool_info_panel.h"
#include "rvxmod/app/pages/tool_info_page.h"
#include "rvxmod/app/qt_user_port.h"
#include "rvxmod/app/scrolling_status.h"
#include "rvxmod/app/tool_session.h"
#include "rvxmod/app/widgets/fold_panel.h"
#include "rvxmod/shell/sound_list_file.h"

namespace rvxmod::app {
namespace {
constexpr QSize kWindowSize(655, 528);
constexpr int kNavigationWidth = 100;
// The window keeps the compact size of the original design, so it uses a compact font.
constexpr qreal kFontPoints = 8;
// eventFilter compares with ==, so the chord needs exactly these three modifiers; an extra one
// such as Meta does not match.
constexpr auto kChordModifiers = Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier;
// Subfolder of the start-up directory that closeEvent deletes together with its contents.
constexpr auto kTempCalFolder = "TempCalFiles";

QString captionText() {
    return QStringLiteral("RVXMod ") + QLatin1String(kProductVersion);
}
}  // namespace

// Members are built in declaration order. sounds_ and language_ come before the pages, so
// TFormConfig, the message window and the date-time dialog receive a sound list that already
// exists.
TForm1::TForm1(const MainWindowSetup& setup)
    : setup_(setup),
      pages_(new QStackedWidget(this)),
      toolInfo_(new TFormToolInfo(pages_)),
      config_(new TFormConfig(sounds_, pages_)),
      sample_(new TFormSample(pages_)),
      about_(new TFormAbout(pages_)),
      program_(new TFormProgram(pages_)),
      progress_(new QProgressBar(this)),
      status_(new ScrollingStatus(this)),
      help_(new QPushButton(this)),
      messages_(new TFormMessageWindow(sounds_, this)),
      dateTime_(new DateTimeDialog(sounds_, this)),
      userPort_(std::make_unique<QtUserPort>(*this)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(captionText());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, bgrColour(kMainWindowColour));
    setPalette(colours);
    QFont compact = font();
    compact.setPointSizeF(kFontPoints);
    setFont(compact);
    resize(kWindowSize);

    // Insertion order must follow the Page enum, because showPage and currentPage use the enum
    // value as the stack index.
    for (QWidget* page :
         std::initializer_list<QWidget*>{toolInfo_, config_, sample_, about_, program_})
        pages_->addWidget(page);
    pages_->setFrameShape(QFrame::StyledPanel);

    auto* column = new QWidget(this);
    column->setFixedWidth(kNavigationWidth);
    buildNavigation(column);
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(column);
    layout->addWidget(pages_, 1);
    setCentralWidget(central);

    // The constructor keeps no pointer to the tool info panel or the sampling panel. The program
    // page is attached to the tool panel and the user port.
    auto* tools = new ToolInfoPanel(*this, ToolSession::overSerialDevices());
    program_->attachTools(*tools, *userPort_);
    new SamplingPanel(*this);
    // Only buttons that exist at this point are connected; a button added to a page later gets no
    // click sound.
    playClickSoundOnButtonsOf({toolInfo_, config_, sample_, about_, program_});
    config_->registerCommandControls(commands_);
    sample_->registerCommandControls(commands_);
    program_->registerCommandControls(commands_);
    connect(config_, &TFormConfig::languageChosen, this, &TForm1::changeLanguage);
    connect(help_, &QPushButton::clicked, this, &TForm1::openHelpFile);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            &TForm1::openHelpFile);
    // The filter is installed on the whole application so the supervisor chord is seen whichever
    // widget has focus. The destructor removes it.
    qApp->installEventFilter(this);
    retranslateUi();

    showPage(ToolInfo);
    reloadSoundList();
    // Both sound switches start on only when the sound list loaded.
    sounds_.setSwitches({sounds_.isLoaded(), sounds_.isLoaded()});
    applyAccessLevels();
    // Saved preferences are applied after the access levels. The language is switched last, on
    // pages that already hold the saved choices. A stored English skips the switch, since English
    // is the starting language.
    const Preferences saved = loadPreferences(setup_.preferencesPath.toStdString());
    applyPreferences(saved);
    program_->loadCurrentDrawFiles(setup_.currentDrawFolder);
    if (saved.language != static_cast<int>(Language::English))
        changeLanguage(static_cast<Language>(saved.language));
}

TForm1::~TForm1() {
    qApp->removeEventFilter(this);
}

void TForm1::buildNavigation(QWidget* column) {
    // One icon per page in Page order; sizing the array by PageCount ties it to the enum.
    static constexpr QStyle::StandardPixmap kIcons[PageCount] = {
        QStyle::SP_ComputerIcon, QStyle::SP_FileDialogDetailedView, QStyle::SP_MediaPlay,
        QStyle::SP_MessageBoxInformation, QStyle::SP_FileDialogContentsView};
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (int page = 0; page < PageCount; ++page) {
        auto* panel = new NavigationPanel(style()->standardIcon(kIcons[page]), column);
        navigation_[page] = panel;
        layout->addWidget(panel);
        // page is captured by value, so each panel navigates to its own page.
        connect(panel, &NavigationPanel::clicked, this,
                [this, page] { navigate(static_cast<Page>(page)); });
    }
    layout->addStretch();
    progress_->setTextVisible(false);
    progress_->setFixedHeight(14);
    layout->addWidget(progress_);
    layout->addWidget(status_);
    layout->addWidget(help_);
}

void TForm1::playClickSoundOnButtonsOf(std::initializer_list<QWidget*> pages) {
    for (QWidget* page : pages)
        for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            // Fold captions have a sound of their own.
            if (qobject_cast<FoldPanel*>(button->parentWidget())) continue;
            connect(button, &QAbstractButton::clicked, this,
                    [this] { sounds_.play(SoundItem::Click); });
        }
}

void TForm1::navigate(Page page) {
    showPage(page);
    sounds_.play(SoundItem::PageSwitch);
}

void TForm1::showPage(Page page) {
    for (int other = 0; other < PageCount; ++other) {
        // Only the panel of the shown page gets the active colour; all labels are reset to one
        // colour.
        navigation_[other]->setPanelColour(other == page ? kActivePanelColour
                                                         : kInactivePanelColour);
        navigation_[other]->setLabelColour(kNavigationLabelColour);
    }
    pages_->setCurrentIndex(page);
}

TForm1::Page TForm1::currentPage() const {
    return static_cast<Page>(pages_->currentIndex());
}

void TForm1::EnableButtons(bool on) {
    commands_.setEnabled(on);
}

// busyDepth_ counts nested busy periods. Only the first setBusy(true) disables the controls and
// sets the wait cursor, and only the matching last setBusy(false) restores them. For example,
// true, true, false leaves depth 1 with the controls still off. A false at depth 0 does nothing,
// so the cursor is never restored more often than it was set.
void TForm1::setBusy(bool busy) {
    if (busy && ++busyDepth_ == 1) {
        EnableButtons(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (!busy && busyDepth_ > 0 && --busyDepth_ == 0) {
        EnableButtons(true);
        QApplication::restoreOverrideCursor();
    }
}

// The maximum is set before the value, so a value above the old maximum is not rejected by
// QProgressBar.
void TForm1::setProgress(int value, int maximum) {
    progress_->setMaximum(maximum);
    progress_->setValue(value);
}

void TForm1::openHelpFile() {
    sounds_.play(SoundItem::Click);
    const rvx::Status opened = rvxmod::app::openHelpFile(setup_.startupDirectory);
    if (!opened.ok()) messages_->showMessageError(QString::fromStdString(opened.error().message));
}

rvx::UserPort& TForm1::userPort() {
    return *userPort_;
}

void TForm1::reloadSoundList() {
    sounds_.load(QDir(setup_.startupDirectory).filePath(QLatin1String(kSoundListFileName.data())));
    config_->otherOptions().recheckSoundList();
}

void TForm1::applyAccessLevels() {
    toolInfo_->setSupervisorLevel(access_.supervisor);
    config_->applyAccessLevels(access_);
}

void TForm1::applyPreferences(const Preferences& preferences) {
    toolInfo_->applyPreferences(preferences);
    config_->applyPreferences(preferences);
    // The file can switch extraSupervisor on but never off here, so a level gained by the chord
    // survives reapplying preferences. extraFromFile records what the file said.
    access_.extraFromFile = preferences.extraSupervisor;
    if (preferences.extraSupervisor) access_.extraSupervisor = true;
    applyAccessLevels();
    sample_->applyPreferences(preferences);
}

Preferences TForm1::currentPreferences() const {
    Preferences preferences;
    toolInfo_->storePreferences(preferences);
    config_->storePreferences(preferences);
    sample_->storePreferences(preferences);
    preferences.extraSupervisor = access_.keepsMarkerOnSave();
    return preferences;
}

rvx::Status TForm1::savePreferences() const {
    const Preferences preferences = currentPreferences();
    // The configuration folder may not exist yet, so it is created before writing. mkpath's own
    // result is not checked.
    QDir().mkpath(QFileInfo(setup_.preferencesPath).absolutePath());
    return rvxmod::savePreferences(preferences, setup_.preferencesPath.toStdString());
}

void TForm1::changeLanguage(Language language) {
    // The page shown now is remembered so it can be restored at the end, after the reloads.
    const Page shown = currentPage();
    reloadSoundList();
    // If apply fails, the language box is put back to the language now in effect, the error is
    // shown, and the rest of the switch is skipped.
    if (const rvx::Status applied = language_.apply(language); !applied.ok()) {
        config_->otherOptions().setLanguage(language_.current());
        messages_->showMessageError(QString::fromStdString(applied.error().message));
        return;
    }
    // Qt posts the language change to every window: let them retranslate now, then restore
    // what a fresh start would lose: the saved choices, sizes and levels.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    config_->otherOptions().setLanguage(language);
    // Saving here writes the current page choices with the new language. The loadPreferences call
    // below reads them back and reapplies them after the retranslation.
    if (const rvx::Status saved = savePreferences(); !saved.ok())
        messages_->showMessageError(QString::fromStdString(saved.error().message));
    reloadSoundList();
    config_->foldPanels();
    messages_->resetSize();
    resize(kWindowSize);
    setWindowTitle(captionText());
    applyPreferences(loadPreferences(setup_.preferencesPath.toStdString()));
    config_->otherOptions().applyLanguageLayout(language);
    showPage(shown);
    program_->loadCurrentDrawFiles(setup_.currentDrawFolder);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (const rvx::Status saved = savePreferences(); !saved.ok())
        messages_->showMessageError(QString::fromStdString(saved.error().message));
    // The temporary calibration folder is removed on every close, whether or not the preferences
    // were saved.
    QDir(QDir(setup_.startupDirectory).filePath(QLatin1String(kTempCalFolder))).removeRecursively();
    event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The key press is consumed, so no widget sees the chord. Each press toggles the extra
        // level and reapplies the access levels to the pages at once.
        if (key->modifiers() == kChordModifiers && key->key() == kExtraSupervisorLetter) {
            access_.toggleExtraByChord();
            applyAccessLevels();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::retranslateUi() {
    // QT_TR_NOOP only marks the names for extraction. tr translates them when this runs, so each
    // call picks up whichever translation is installed.
    static constexpr const char* kPageNames[PageCount] = {
        QT_TR_NOOP("Tool Info"), QT_TR_NOOP("Config"), QT_TR_NOOP("Sample"), QT_TR_NOOP("About"),
        QT_TR_NOOP("Program")};
    for (int page = 0; page < PageCount; ++page) navigation_[page]->setText(tr(kPageNames[page]));
    help_->setText(tr("Help"));
}

}  // namespace rvxmod::app
