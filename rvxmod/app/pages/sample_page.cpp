/*
 * Shows two two-item radio groups, Log to File (Yes, No) and Sample Format (Raw, Real), above an
 * expanding content area that the sampling panel fills. The choices are stored in Preferences as
 * item indices, and logToFile and realValues read them as booleans for a run. content_ is the
 * layout of an unnamed child widget, which callers reach through parentWidget().
 */
#include "rvxmod/app/pages/sample_page.h"

#include <QEvent>
#include <QHBoxLayout>

#include "rvxmod/app/command_controls.h"
#include "rvxmod/app/widgets/radio_group.h"

namespace rvxmod::app {
namespace {
// Item positions of the two radio groups.
constexpr int kLogYes = 0;
// Indices follow the order of texts in retranslateUi; changing either order changes what stored
// preferences mean.
constexpr int kRawValues = 0;
constexpr int kRealValues = 1;
}  // namespace

TFormSample::TFormSample(QWidget* parent)
    : Retranslated(parent),
      logSamples_(new RadioGroup(2, 2, this)),
      sampleFormat_(new RadioGroup(2, 2, this)),
      content_(new QVBoxLayout(new QWidget(this))) {
    logSamples_->setObjectName(QStringLiteral("RadioGroupLogSamples"));
    sampleFormat_->setObjectName(QStringLiteral("RadioGroupRealOrRawSampling"));
    auto* options = new QHBoxLayout;
    options->addWidget(logSamples_);
    options->addWidget(sampleFormat_);
    options->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    // Filled in by live sampling; takes the room the options leave.
    content_->parentWidget()->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Stretch factor 1 gives all spare height to the content.
    layout->addWidget(content_->parentWidget(), 1);
    retranslateUi();
}

void TFormSample::registerCommandControls(CommandControls& controls) {
    controls.add({logSamples_, sampleFormat_});
}

void TFormSample::applyPreferences(const Preferences& preferences) {
    // Preference values are raw item indices, so a logSamplesToFile of 0 means Yes.
    logSamples_->setIndex(preferences.logSamplesToFile);
    sampleFormat_->setIndex(preferences.logSampleFormat);
}

void TFormSample::storePreferences(Preferences& preferences) const {
    preferences.logSamplesToFile = logSamples_->index();
    preferences.logSampleFormat = sampleFormat_->index();
}

bool TFormSample::logToFile() const {
    // Any index other than the Yes item means no logging.
    return logSamples_->index() == kLogYes;
}

bool TFormSample::realValues() const {
    // Any index other than the Real Values item means raw values.
    return sampleFormat_->index() == kRealValues;
}

void TFormSample::switchToRawValues() {
    sampleFormat_->setIndex(kRawValues);
}

void TFormSample::retranslateUi() {
    logSamples_->setTexts(tr("Log to File"), {tr("Yes"), tr("No")});
    logSamples_->setToolTip(tr("Logs sample values for connected gauges to file"));
    sampleFormat_->setTexts(tr("Sample Format"), {tr("Raw Values"), tr("Real Values")});
    sampleFormat_->setToolTip(tr("Show sample data in Real or Raw values"));
}

}  // namespace rvxmod::app
