/*
 * Builds the report configuration widget: three inner tabs of report options, a logo box, a
 * comments editor and a side column with paper choice and buttons. Each option check box is stored
 * in `boxes_` at its `ReportOption` index and wired to `optionToggled`. `optionToggled` asks the
 * availability callback whether a newly checked option may stay checked, and shows or hides the
 * "Include every" row tied to a data list. `options()` reads the boxes, the interval edits of the
 * checked lists and the paper index back into a `ReportOptions`. The logo box supplies its own
 * check box for the company-logo slot, so all slots are filled once the constructor returns.
 */
#include "veltrix/app/report_configuration_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/text_catalogue.h"
#include "veltrix/app/company_logo_box.h"

namespace veltrix {
namespace {

// Looks the English caption up in the text catalogue under the "ReportConfiguration" context and
// converts the result to a QString.
QString text(const char* english) {
    return QString::fromStdString(rvx::trText("ReportConfiguration", english));
}

// The enum value is used directly as an array index into `boxes_` and `kBoxNames`, so it must stay
// below `kReportOptionCount`.
std::size_t slot(ReportOption option) {
    return static_cast<std::size_t>(option);
}

// Indexes `everyEdits_` and `everyRows_`, so the value must stay below `kDataReportCount`.
std::size_t slot(DataReport report) {
    return static_cast<std::size_t>(report);
}

// Object names indexed by `ReportOption` value, so their order must follow the enum's order. The
// company-logo entry is never read here, because that check box comes from the logo widget.
constexpr std::array<const char*, kReportOptionCount> kBoxNames = {
    "cbCoverPage",  "cbWellInfo",   "cbJobLog",   "cbToolString",    "cbComment",
    "cbLogo",       "cbChart1",     "cbChart2",   "cbTrackerData",   "cbPressChart",
    "cbGradiChart", "cbGradiTable", "cbSlimData", "cbChart5",        "cbChart4",
    "cbMergeData",  "cbCCL_Chart",  "cbCCL_Data", "cbSpinner_Chart", "cbSpinner_Data"};

// The vertical layout is installed here so that `addOption` and `addDataPointsOption` can append
// through `parent->layout()`. Without it, that call would return null.
QGroupBox* group(const char* title, QWidget* parent) {
    auto* box = new QGroupBox(text(title), parent);
    new QVBoxLayout(box);
    return box;
}

}  // namespace

// `logo_` is created in the initializer list before the well page is built, because that page
// places it in its layout.
ReportConfigurationPage::ReportConfigurationPage(rvx::UserPort& port, Availability availability,
                                                 QWidget* parent)
    : QWidget(parent),
      availability_(std::move(availability)),
      pages_(new QTabWidget(this)),
      logo_(new CompanyLogoBox(port, this)),
      comments_(new QPlainTextEdit(this)) {
    comments_->setObjectName(QStringLiteral("Memo1"));
    // Filling the logo slot here lets `checkAll`, `cancel` and `options()` dereference each entry
    // of `boxes_` without a null check.
    boxes_[slot(ReportOption::CompanyLogo)] = &logo_->checkBox();
    pages_->addTab(createWellInformationPage(), text("Well Information"));
    // The plots page is kept so that `showPlots` can switch to it later.
    plotsPage_ = createPlotsPage();
    pages_->addTab(plotsPage_, text("P l o t s"));
    pages_->addTab(comments_, text("Comments"));
    auto* layout = new QHBoxLayout(this);
    // The tabs take all spare width (stretch 1); the side column keeps its natural width.
    layout->addWidget(pages_, 1);
    layout->addWidget(createSideColumn());
}

// Puts five options in one group on the left and lets the logo box take the remaining width. Top
// alignment stops either of them from stretching vertically.
QWidget* ReportConfigurationPage::createWellInformationPage() {
    auto* page = new QWidget(this);
    QGroupBox* well = group("Well Information", page);
    addOption(ReportOption::CoverPage, "Cover Page", well);
    addOption(ReportOption::WellInformation, "Well Information", well);
    addOption(ReportOption::JobLog, "Job Log Information", well);
    addOption(ReportOption::ToolString, "Tool String", well);
    addOption(ReportOption::Comment, "Comment", well);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(well, 0, Qt::AlignTop);
    layout->addWidget(logo_, 1, Qt::AlignTop);
    return page;
}

// Lays out five groups in a two-column grid: depth and pressure in row 0, merge and CCL in row 1,
// spinner in row 2. Each group ends with its "Print List of Data Points" option and its hidden
// interval row.
QWidget* ReportConfigurationPage::createPlotsPage() {
    auto* page = new QWidget(this);
    QGroupBox* depth = group("Depth", page);
    addOption(ReportOption::SpeedVsDepth, "Speed vs. Depth", depth);
    addOption(ReportOption::SpeedDepthVsTime, "Speed/Depth vs. Time", depth);
    addDataPointsOption(DataReport::Depth, "rdPoint", depth);
    QGroupBox* pressure = group("Pressure", page);
    // The doubled ampersand is the Qt escape for a literal "&", so it is not read as a mnemonic
    // marker.
    addOption(ReportOption::PressureChart, "Pressure && Temperature vs. Time", pressure);
    addOption(ReportOption::GradientPlot, "Gradient Plot", pressure);
    addOption(ReportOption::GradientTable, "Gradient Table", pressure);
    addDataPointsOption(DataReport::Pressure, "rdPTpoint", pressure);
    QGroupBox* merge = group("Merge", page);
    addOption(ReportOption::SelectedRunPlot, "Selected Merge Run Plot", merge);
    addOption(ReportOption::MergeVsTime, "Merge Data Vs. Time", merge);
    addDataPointsOption(DataReport::Merge, "rdMergePoint", merge);
    QGroupBox* ccl = group("CCL / Temperature", page);
    addOption(ReportOption::CclChart, "CCL / Borehole Temperature", ccl);
    addDataPointsOption(DataReport::Ccl, "rdCCLpoint", ccl);
    QGroupBox* spinner = group("Spinner", page);
    addOption(ReportOption::SpinnerChart, "Spinner Data", spinner);
    addDataPointsOption(DataReport::Spinner, "rdSpinnerPoint", spinner);

    auto* layout = new QGridLayout(page);
    layout->addWidget(depth, 0, 0);
    layout->addWidget(pressure, 0, 1);
    layout->addWidget(merge, 1, 0);
    layout->addWidget(ccl, 1, 1);
    layout->addWidget(spinner, 2, 0);
    // The stretch on the empty row 3 pushes the groups to the top. The equal column stretches
    // split the width in half.
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

// Combo items are added in the order of `paperTypes()`, so a combo index is also an index into
// that list. `options()` reports that index as `paperIndex`.
QWidget* ReportConfigurationPage::createSideColumn() {
    auto* column = new QWidget(this);
    paper_ = new QComboBox(column);
    paper_->setObjectName(QStringLiteral("ComboBoxPaperType"));
    for (const PaperType& paper : paperTypes()) {
        // The name is converted with an explicit length, so it does not need a terminating nul.
        paper_->addItem(QString::fromUtf8(paper.name.data(), static_cast<int>(paper.name.size())));
    }
    paper_->setCurrentIndex(kDefaultPaperIndex);
    auto* all = new QPushButton(text("All"), column);
    all->setObjectName(QStringLiteral("btnAll"));
    auto* cancel = new QPushButton(text("&Cancel"), column);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* preview = new QPushButton(text("&Print Preview"), column);
    preview->setObjectName(QStringLiteral("btnPrintPreview"));
    connect(all, &QPushButton::clicked, this, &ReportConfigurationPage::checkAll);
    connect(cancel, &QPushButton::clicked, this, &ReportConfigurationPage::cancel);
    // This is a signal-to-signal connection: a click re-emits `printPreviewRequested` for whoever
    // owns the page.
    connect(preview, &QPushButton::clicked, this, &ReportConfigurationPage::printPreviewRequested);

    auto* layout = new QVBoxLayout(column);
    layout->addWidget(new QLabel(text("Paper:"), column));
    layout->addWidget(paper_);
    layout->addSpacing(12);
    layout->addWidget(all);
    layout->addWidget(cancel);
    // The stretch pushes "&Print Preview" to the bottom of the column.
    layout->addStretch();
    layout->addWidget(preview);
    return column;
}

// Names the box from `kBoxNames`, stores it in its slot and appends it to the parent's layout,
// which must already exist (see `group`). `toggled` also fires on programmatic `setChecked`, so
// `checkAll` and `cancel` pass through the same rule in `optionToggled`.
void ReportConfigurationPage::addOption(ReportOption option, const char* caption,
                                        QWidget* parent) {
    auto* box = new QCheckBox(text(caption), parent);
    box->setObjectName(QString::fromLatin1(kBoxNames[slot(option)]));
    boxes_[slot(option)] = box;
    parent->layout()->addWidget(box);
    connect(box, &QCheckBox::toggled, this,
            [this, option](bool checked) { optionToggled(option, checked); });
}

// Adds the list option that `optionOf(report)` maps to, followed by an indented row reading
// "Include every [edit] th point". The row starts hidden, and `optionToggled` shows it only while
// that option is checked. The edit starts at `kDefaultIncludeEvery`.
void ReportConfigurationPage::addDataPointsOption(DataReport report, const char* editName,
                                                      QWidget* parent) {
    addOption(optionOf(report), "Print List of Data Points", parent);
    auto* row = new QWidget(parent);
    auto* edit = new QLineEdit(QString::number(kDefaultIncludeEvery), row);
    edit->setObjectName(QString::fromLatin1(editName));
    edit->setMaximumWidth(70);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(20, 0, 0, 0);
    layout->addWidget(new QLabel(text("Include every"), row));
    layout->addWidget(edit);
    layout->addWidget(new QLabel(text("th point"), row));
    layout->addStretch();
    parent->layout()->addWidget(row);
    row->setVisible(false);
    everyEdits_[slot(report)] = edit;
    everyRows_[slot(report)] = row;
}

// When the availability callback refuses a newly checked option, `setChecked(false)` emits
// `toggled(false)`. That re-enters this method, which hides the row, so the early return cannot
// leave a row visible. For example, checking the depth data list when the callback refuses it
// makes the box uncheck itself, and the row stays hidden.
void ReportConfigurationPage::optionToggled(ReportOption option, bool checked) {
    if (checked && !optionStaysChecked(option, availability_())) {
        boxes_[slot(option)]->setChecked(false);
        return;
    }
    // Scans all data reports for those whose list option is this one. Rows of other reports are
    // left as they are.
    for (std::size_t report = 0; report < kDataReportCount; ++report) {
        if (optionOf(static_cast<DataReport>(report)) == option) {
            everyRows_[report]->setVisible(checked);
        }
    }
}

// Copies the checked state of all slots first. Then it parses the interval edit only of lists that
// are checked, so text in an unchecked list's edit can never fail. For example, depth checked with
// "500" sets 500 for depth, while pressure unchecked with "abc" is ignored. The first edit that
// fails to parse returns its error at once, and later reports are not read.
rvx::Result<ReportOptions> ReportConfigurationPage::options() const {
    ReportOptions options;
    for (std::size_t i = 0; i < kReportOptionCount; ++i) {
        options.checked[i] = boxes_[i]->isChecked();
    }
    for (std::size_t i = 0; i < kDataReportCount; ++i) {
        const auto report = static_cast<DataReport>(i);
        if (!options.has(optionOf(report))) continue;
        const rvx::Result<int> every =
            parseIncludeEvery(everyEdits_[i]->text().toStdString(), report);
        if (!every) return every.error();
        options.setEvery(report, *every);
    }
    // `QComboBox::currentIndex` is -1 when the combo has no items.
    options.paperIndex = paper_->currentIndex();
    return options;
}

// Both accessors dereference the stored pointer; the option slots are all filled by the
// constructor.
QCheckBox& ReportConfigurationPage::box(ReportOption option) const {
    return *boxes_[slot(option)];
}

QLineEdit& ReportConfigurationPage::includeEvery(DataReport report) const {
    return *everyEdits_[slot(report)];
}

// Each `setChecked(true)` goes through `optionToggled`, so boxes the availability callback refuses
// uncheck themselves again. The rows of accepted lists are shown.
void ReportConfigurationPage::checkAll() {
    for (QCheckBox* box : boxes_) box->setChecked(true);
}

// Unchecks only the options for which `cancelUnchecks` returns true. The resulting
// `toggled(false)` hides their interval rows.
void ReportConfigurationPage::cancel() {
    for (std::size_t i = 0; i < kReportOptionCount; ++i) {
        if (cancelUnchecks(static_cast<ReportOption>(i))) boxes_[i]->setChecked(false);
    }
}

// Only the text is reset; the visibility of the rows is left unchanged.
void ReportConfigurationPage::resetIncludeEvery() {
    for (QLineEdit* edit : everyEdits_) edit->setText(QString::number(kDefaultIncludeEvery));
}

// Switches the inner tab only. `ReportInfoPages::showPlotsConfiguration` brings this page itself
// to the front first.
void ReportConfigurationPage::showPlots() {
    pages_->setCurrentWidget(plotsPage_);
}

}  // namespace veltrix
