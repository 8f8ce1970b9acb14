/*
 * Builds the download settings box of the config page. It has four radio groups, for time format,
 * file format, calibration file location and calculation method, and a time filter made of two
 * check boxes and a minutes spin box. The two check boxes act as a pair: their state lives in
 * filter_ and is worked out by afterTimeFilterToggle. Preferences move in through applyPreferences
 * and out through storePreferences. Every control joins the command controls, so it is disabled
 * together with them.
 */
#include "rvxmod/app/pages/config/download_options.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "rvxmod/app/command_controls.h"
#include "rvxmod/app/widgets/radio_group.h"

namespace rvxmod::app {

// The first argument of each radio group equals the number of item texts it receives in
// retranslateUi: two, three, two and two. The filter controls are children of filterBox_, not of
// this box.
DownloadOptions::DownloadOptions(QWidget* parent)
    : Retranslated(parent),
      timeFormat_(new RadioGroup(2, 1, this)),
      fileFormat_(new RadioGroup(3, 1, this)),
      calLocation_(new RadioGroup(2, 1, this)),
      calculationMethod_(new RadioGroup(2, 1, this)),
      filterBox_(new QGroupBox(this)),
      filterNone_(new QCheckBox(filterBox_)),
      filterMins_(new QCheckBox(filterBox_)),
      filterMinutes_(new QSpinBox(filterBox_)) {
    timeFormat_->setObjectName(QStringLiteral("RadioGroupTimeFormat"));
    fileFormat_->setObjectName(QStringLiteral("RadioGroupFileFormat"));
    calLocation_->setObjectName(QStringLiteral("RadioGroupCalLocation"));
    calculationMethod_->setObjectName(QStringLiteral("RadioGroupCalcMethod"));
    filterNone_->setObjectName(QStringLiteral("CheckBoxFilterNone"));
    filterMins_->setObjectName(QStringLiteral("CheckBoxFilterMins"));
    filterMinutes_->setObjectName(QStringLiteral("SpinEditFilterMinutes"));
    // QSpinBox clamps any value set outside 1 to 60, including a stored timeFilterValue applied
    // later.
    filterMinutes_->setRange(1, 60);
    filterNone_->setChecked(true);

    auto* filter = new QHBoxLayout(filterBox_);
    filter->setContentsMargins(6, 2, 6, 2);
    filter->addWidget(filterNone_);
    filter->addWidget(filterMins_);
    filter->addWidget(filterMinutes_);
    filter->addStretch();

    // One column: beside the memory tools, two would make the page wider than the window.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 4);
    for (QWidget* option :
         {static_cast<QWidget*>(timeFormat_), static_cast<QWidget*>(fileFormat_),
          static_cast<QWidget*>(calLocation_), static_cast<QWidget*>(calculationMethod_),
          static_cast<QWidget*>(filterBox_)})
        layout->addWidget(option);

    // clicked fires only on user action, not on setChecked, so the setChecked calls in
    // toggleFilter do not re-enter these handlers.
    connect(filterNone_, &QCheckBox::clicked, this,
            [this](bool checked) { toggleFilter(TimeFilter::None, checked); });
    connect(filterMins_, &QCheckBox::clicked, this,
            [this](bool checked) { toggleFilter(TimeFilter::Mins, checked); });
    retranslateUi();
}

// afterTimeFilterToggle derives the new filter from the old one, the box clicked and its new
// state. Both boxes are then reset from the result, so at most one of them is ever left checked.
void DownloadOptions::toggleFilter(TimeFilter box, bool checked) {
    filter_ = afterTimeFilterToggle(filter_, box, checked);
    filterNone_->setChecked(filter_ == TimeFilter::None);
    filterMins_->setChecked(filter_ == TimeFilter::Mins);
}

void DownloadOptions::registerCommandControls(CommandControls& controls) {
    controls.add({timeFormat_, fileFormat_, calLocation_, calculationMethod_, filterNone_,
                  filterMins_, filterMinutes_});
}

void DownloadOptions::applyPreferences(const Preferences& preferences) {
    // Stored integers are used directly as radio indexes, in the item order given in
    // retranslateUi; for example, fileFormat 2 selects Both.
    fileFormat_->setIndex(preferences.fileFormat);
    timeFormat_->setIndex(preferences.timePref);
    calLocation_->setIndex(preferences.calibrationFileLocation);
    calculationMethod_->setIndex(preferences.calculationMethod);
    filterMinutes_->setValue(preferences.timeFilterValue);
}

void DownloadOptions::storePreferences(Preferences& preferences) const {
    // These writes mirror applyPreferences field for field, so a save followed by a load returns
    // the same selections.
    preferences.fileFormat = fileFormat_->index();
    preferences.timePref = timeFormat_->index();
    preferences.calibrationFileLocation = calLocation_->index();
    preferences.calculationMethod = calculationMethod_->index();
    preferences.timeFilterValue = filterMinutes_->value();
}

void DownloadOptions::retranslateUi() {
    timeFormat_->setTexts(tr("Save Time in"), {tr("Hours"), tr("Real-Time")});
    timeFormat_->setToolTip(tr("Times of the data files in hours from the start or as dates"));
    fileFormat_->setTexts(tr("File Format"), {tr("Raw Counts"), tr("Real Values"), tr("Both")});
    fileFormat_->setToolTip(tr("Which data files a download writes"));
    calLocation_->setTexts(tr("Cal File Location(s)"), {tr("On Tool"), tr("On Computer")});
    calLocation_->setToolTip(tr("Where the calibration files are taken from"));
    calculationMethod_->setTexts(tr("Calculation Method"), {tr("Coefficients"), tr("WaveCal")});
    filterBox_->setTitle(tr("Time Data Filter"));
    filterNone_->setText(tr("None"));
    filterMins_->setText(tr("Mins"));
}

}  // namespace rvxmod::app
