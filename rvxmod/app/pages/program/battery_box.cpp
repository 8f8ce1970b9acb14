/*
 * Builds and drives the Battery Usage box: a sensor-count grid, entries for temperature, job
 * length and capacity, and the estimate shown after Calculate. attach must run first, because
 * Calculate and the Note button do nothing without a user port and the check boxes do nothing
 * without sources. Checking "Use Connected Tool Chain" copies counts from the connected tool
 * string into the grid. Checking "Use Program Grid" fills the job length from the program grid's
 * total hours in the chosen unit. Calculate passes every entry as text, through inputs(), to the
 * calculator, which reports problems through the user port; showResult then shows charge used and
 * either the remaining bar or the caution.
 */
#include "rvxmod/app/pages/program/battery_box.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "rvxmod/app/pages/tool_info/compact_grid.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod::app {
namespace {

// Each enumerator is a grid row, and SensorRows is the row count that sizes kRowTypes. kRowTypes
// gives, for each row, the tool type whose name labels it.
enum SensorRow { MemoryRow, CclRow, RtdRow, RarodRow, SensorRows };
constexpr std::uint32_t kRowTypes[SensorRows] = {kMemory, kCCL, kRTD, kRarodIdirura};
constexpr int kLabelWidth = 122;
constexpr int kCountWidth = 40;
constexpr int kEditWidth = 56;
constexpr int kRangeSpacing = 12;
constexpr int kUnitWidth = 76;
// The second item of each unit combo; index 0 is the other unit (temperatureUnitText(false) and
// Hours in retranslateUi).
constexpr int kFahrenheitIndex = 1;
constexpr int kDaysIndex = 1;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

BatteryBox::BatteryBox(QWidget* parent)
    : Retranslated(parent),
      sensors_(new QTableWidget(SensorRows, 2, this)),
      temperatureLabel_(new QLabel(this)),
      temperature_(new QLineEdit(this)),
      temperatureUnit_(new QComboBox(this)),
      min_(new QLabel(this)),
      max_(new QLabel(this)),
      lengthLabel_(new QLabel(this)),
      jobLength_(new QLineEdit(this)),
      lengthUnit_(new QComboBox(this)),
      capacityLabel_(new QLabel(this)),
      capacity_(new QLineEdit(this)),
      useToolChain_(new QCheckBox(this)),
      useProgramGrid_(new QCheckBox(this)),
      calculate_(new QPushButton(this)),
      note_(new QPushButton(this)),
      chargeCaption_(new QLabel(this)),
      chargeValue_(new QLabel(this)),
      remainingCaption_(new QLabel(this)),
      remaining_(new QProgressBar(this)),
      caution_(new QLabel(this)) {
    setObjectName(QStringLiteral("GroupBoxBatteryUsage"));
    sensors_->setObjectName(QStringLiteral("StringGridSensors"));
    temperature_->setObjectName(QStringLiteral("EditJobTemperature"));
    temperatureUnit_->setObjectName(QStringLiteral("ComboBoxTemperatureUnit"));
    min_->setObjectName(QStringLiteral("LabelMinTemperature"));
    max_->setObjectName(QStringLiteral("LabelMaxTemperature"));
    jobLength_->setObjectName(QStringLiteral("EditJobLength"));
    lengthUnit_->setObjectName(QStringLiteral("ComboBoxJobLengthUnit"));
    capacity_->setObjectName(QStringLiteral("EditBatteryCapacity"));
    useToolChain_->setObjectName(QStringLiteral("CheckBoxUseConnectedToolChain"));
    useProgramGrid_->setObjectName(QStringLiteral("CheckBoxUseProgramGrid"));
    calculate_->setObjectName(QStringLiteral("ButtonCalculate"));
    note_->setObjectName(QStringLiteral("ButtonBatteryNote"));
    chargeValue_->setObjectName(QStringLiteral("LabelChargeUsed"));
    remainingCaption_->setObjectName(QStringLiteral("LabelRemainingCaption"));
    remaining_->setObjectName(QStringLiteral("ProgressBarRemaining"));
    caution_->setObjectName(QStringLiteral("LabelCaution"));

    sensors_->setColumnWidth(0, kLabelWidth);
    sensors_->setColumnWidth(1, kCountWidth);
    // Every cell gets an item here, so the later item(row, 1) and item(row, 0) calls never return
    // null.
    for (int row = 0; row < SensorRows; ++row) {
        auto* label = new QTableWidgetItem;
        label->setFlags(Qt::ItemIsEnabled);
        sensors_->setItem(row, 0, label);
        auto* count = new QTableWidgetItem;
        // The memory row's count can't be selected or edited; only the other sensor counts can be
        // typed.
        count->setFlags(row == MemoryRow
                            ? Qt::ItemIsEnabled
                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        sensors_->setItem(row, 1, count);
    }
    sensors_->item(MemoryRow, 1)->setText(QStringLiteral("1"));
    makeHeaderlessCompactGrid(*sensors_, SensorRows);
    // The width is exactly the two columns plus the frame on both sides, so no horizontal scroll
    // bar appears: 122 + 40 + 2 × frameWidth.
    sensors_->setFixedWidth(kLabelWidth + kCountWidth + 2 * sensors_->frameWidth());
    sensors_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (QLineEdit* edit : {temperature_, jobLength_, capacity_}) edit->setFixedWidth(kEditWidth);
    // Two blank items, so that retranslateUi can set both texts by index whatever the language.
    temperatureUnit_->addItems({QString(), QString()});
    lengthUnit_->addItems({QString(), QString()});
    // The bar shows the remaining value as a percentage, 0 to 100.
    remaining_->setRange(0, 100);
    QPalette warning = caution_->palette();
    warning.setColor(QPalette::WindowText, Qt::red);
    caution_->setPalette(warning);
    caution_->setWordWrap(true);
    chargeCaption_->setWordWrap(true);
    remainingCaption_->setWordWrap(true);
    for (QComboBox* unit : {temperatureUnit_, lengthUnit_}) unit->setMinimumWidth(kUnitWidth);
    // Stay hidden until showResult gets a result with a remaining value.
    for (QWidget* hidden : std::initializer_list<QWidget*>{remainingCaption_, remaining_, caution_})
        hidden->hide();

    // Each entry's label above its edit and unit, so the box stays narrow beside the grid.
    const auto row = [](std::initializer_list<QWidget*> widgets, int spacing = -1) {
        // A spacing of -1 keeps the layout's default spacing.
        auto* line = new QHBoxLayout;
        if (spacing >= 0) line->setSpacing(spacing);
        for (QWidget* widget : widgets) line->addWidget(widget);
        // The trailing stretch keeps fixed-width edits and combos packed at the left.
        line->addStretch();
        return line;
    };
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculate_);
    buttons->addWidget(note_);
    auto* charge = new QHBoxLayout;
    charge->addWidget(chargeCaption_, 1);
    charge->addWidget(chargeValue_);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->addWidget(sensors_);
    layout->addWidget(useToolChain_);
    layout->addWidget(temperatureLabel_);
    layout->addLayout(row({temperature_, temperatureUnit_}));
    layout->addLayout(row({min_, max_}, kRangeSpacing));
    layout->addWidget(lengthLabel_);
    layout->addLayout(row({jobLength_, lengthUnit_}));
    layout->addWidget(capacityLabel_);
    layout->addLayout(row({capacity_}));
    layout->addWidget(useProgramGrid_);
    layout->addLayout(buttons);
    layout->addLayout(charge);
    layout->addWidget(remainingCaption_);
    layout->addWidget(remaining_);
    layout->addWidget(caution_);
    layout->addStretch();

    connect(calculate_, &QPushButton::clicked, this, &BatteryBox::Calculate);
    connect(note_, &QPushButton::clicked, this, [this] {
        // Before attach the Note button does nothing.
        if (user_) user_->showWarning(program::selfDischargeText());
    });
    connect(useToolChain_, &QCheckBox::toggled, this, &BatteryBox::useConnectedToolChain);
    connect(useProgramGrid_, &QCheckBox::toggled, this, &BatteryBox::useProgramGrid);
    // Changing the temperature unit redraws the min and max labels in that unit.
    connect(temperatureUnit_, &QComboBox::currentIndexChanged, this, &BatteryBox::showRange);
    // The program's total follows the unit, so hours are never read as days.
    connect(lengthUnit_, &QComboBox::currentIndexChanged, this, [this] {
        if (useProgramGrid_->isChecked()) useProgramGrid(true);
    });
    // Counts the box writes itself come with the grid's signals blocked: only typing unchecks.
    connect(sensors_, &QTableWidget::itemChanged, this, [this](const QTableWidgetItem* changed) {
        // The column test keeps labelSensorGrid's rewrites of column 0 (on Calculate and
        // retranslation), which aren't blocked, from unchecking the box.
        if (changed->column() == 1) useToolChain_->setChecked(false);
    });
    // Focus entering the job length edit means the person is about to type a length, so "Use
    // Program Grid" is unchecked through eventFilter.
    jobLength_->installEventFilter(this);
    // Sets every text and the first temperature range shown.
    retranslateUi();
}

void BatteryBox::attach(rvx::UserPort& user, BatterySources sources) {
    user_ = &user;
    sources_ = std::move(sources);
}

void BatteryBox::loadCurrentDrawFiles(const QString& folder) {
    // New current-draw tables can change the temperature range, so the min and max labels are
    // refreshed at once.
    calculator_.setTables(program::LoadCurrentDrawFiles(folder.toStdString()));
    showRange();
}

bool BatteryBox::eventFilter(QObject* watched, QEvent* event) {
    // The base result is returned, so the focus event still reaches the edit.
    if (watched == jobLength_ && event->type() == QEvent::FocusIn) uncheckUseProgramGrid();
    return Retranslated::eventFilter(watched, event);
}

void BatteryBox::uncheckUseProgramGrid() {
    useProgramGrid_->setChecked(false);
}

void BatteryBox::programGridRead() {
    // The two toggles leave the box as it was but run useProgramGrid twice. For a checked box,
    // false clears the job length and true refills it from the newly read grid, or shows the error
    // and unchecks.
    useProgramGrid_->toggle();
    useProgramGrid_->toggle();
}

void BatteryBox::useConnectedToolChain(bool checked) {
    // Unchecking leaves the counts as typed. A missing source, or a busy tool string (nullopt),
    // changes nothing.
    if (!checked || !sources_.connectedCounts) return;
    const auto counts = sources_.connectedCounts();
    if (!counts) return;
    // Blocked so these writes fire no itemChanged, which would uncheck the box that was just
    // checked.
    const QSignalBlocker quiet(sensors_);
    sensors_->item(CclRow, 1)->setText(QString::number(counts->ccl));
    sensors_->item(RtdRow, 1)->setText(QString::number(counts->rtd));
    sensors_->item(RarodRow, 1)->setText(QString::number(counts->rarod));
}

void BatteryBox::useProgramGrid(bool checked) {
    // Unchecking clears the job length, because it held the grid's total.
    if (!checked) {
        jobLength_->clear();
        return;
    }
    if (!sources_.programGrid) return;
    const auto hours = program::programGridHours(sources_.programGrid());
    if (!hours) {
        if (user_) user_->showError(hours.error().message);
        // Blocked so that unchecking doesn't re-enter useProgramGrid(false) and clear the job
        // length already there.
        const QSignalBlocker quiet(useProgramGrid_);
        useProgramGrid_->setChecked(false);
        return;
    }
    // jobLengthText turns the total hours into text in the chosen unit, days when the combo is at
    // kDaysIndex.
    jobLength_->setText(
        qText(program::jobLengthText(*hours, lengthUnit_->currentIndex() == kDaysIndex)));
}

void BatteryBox::showRange() {
    // The calculator gives the range of its loaded tables in the unit chosen; the program helpers
    // format each end.
    const program::TemperatureRange range =
        calculator_.shownRange(temperatureUnit_->currentIndex() == kFahrenheitIndex);
    min_->setText(qText(program::minText(range)));
    max_->setText(qText(program::maxText(range)));
}

void BatteryBox::labelSensorGrid() {
    for (int row = 0; row < SensorRows; ++row) {
        // Each label is "# of " and the type name from kRowTypes. It is rewritten on each
        // Calculate as well as on retranslation.
        sensors_->item(row, 0)->setText(tr("# of ") + qText(toolTypeName(kRowTypes[row])));
    }
}

program::BatteryInputs BatteryBox::inputs() const {
    // Counts are passed as the raw cell text; parsing and checking are the calculator's. The
    // memory row's fixed count isn't passed.
    const auto count = [this](int row) { return sensors_->item(row, 1)->text().toStdString(); };
    program::BatteryInputs in;
    in.cclCount = count(CclRow);
    in.rtdCount = count(RtdRow);
    in.rarodCount = count(RarodRow);
    in.temperature = temperature_->text().toStdString();
    in.degF = temperatureUnit_->currentIndex() == kFahrenheitIndex;
    in.jobLength = jobLength_->text().toStdString();
    in.days = lengthUnit_->currentIndex() == kDaysIndex;
    in.capacity = capacity_->text().toStdString();
    return in;
}

void BatteryBox::Calculate() {
    // Without a user port from attach, nothing is calculated.
    if (!user_) return;
    labelSensorGrid();
    const auto result = calculator_.Calculate(inputs(), *user_);
    // An empty result leaves the previous figures on show.
    if (result) showResult(*result);
}

void BatteryBox::showResult(const program::BatteryResult& result) {
    chargeValue_->setText(qText(program::chargeUsedText(result)));
    // A non-negative remaining value shows the bar, a negative one shows only the caution, and no
    // remaining value hides all three. For example, -5 shows the caution.
    const bool lasts = result.remaining && *result.remaining >= 0;
    remainingCaption_->setVisible(lasts);
    remaining_->setVisible(lasts);
    caution_->setVisible(result.remaining && !lasts);
    // program::Round rounds the value before the cast to the bar's int, so the cast doesn't simply
    // truncate it.
    if (lasts) remaining_->setValue(static_cast<int>(program::Round(*result.remaining)));
}

void BatteryBox::retranslateUi() {
    setTitle(tr("Battery Usage"));
    labelSensorGrid();
    temperatureLabel_->setText(tr("Job Temperature"));
    // Item texts are set by index over the blanks added in the constructor.
    temperatureUnit_->setItemText(0, qText(program::temperatureUnitText(false)));
    temperatureUnit_->setItemText(kFahrenheitIndex, qText(program::temperatureUnitText(true)));
    lengthLabel_->setText(tr("Job Length"));
    lengthUnit_->setItemText(0, tr("Hours"));
    lengthUnit_->setItemText(kDaysIndex, tr("Days"));
    capacityLabel_->setText(tr("Battery Capacity (Amp Hours)"));
    useToolChain_->setText(tr("Use Connected Tool Chain"));
    useProgramGrid_->setText(tr("Use Program Grid"));
    calculate_->setText(tr("Calculate"));
    note_->setText(tr("Note"));
    note_->setToolTip(tr("What the calculator assumes"));
    chargeCaption_->setText(qText(program::chargeUsedLabel()));
    remainingCaption_->setText(qText(program::remainingLabel()));
    caution_->setText(qText(program::cautionText()));
    // The min and max texts come from program helpers too, so they are refreshed with the rest.
    showRange();
}

}  // namespace rvxmod::app
