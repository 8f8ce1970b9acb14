#pragma once

#include <QVBoxLayout>
#include <QWidget>

#include "rvxmod/app/widgets/retranslated.h"
#include "rvxmod/shell/preferences.h"

namespace rvxmod::app {

class CommandControls;
class RadioGroup;

// The Sample page: whether live samples are logged and in which values. The sampling buttons
// are added to content() by live sampling.
class TFormSample : public Retranslated<QWidget> {
    Q_OBJECT
public:
    explicit TFormSample(QWidget* parent);

    void registerCommandControls(CommandControls& controls);
    void applyPreferences(const Preferences& preferences);
    void storePreferences(Preferences& preferences) const;

    bool logToFile() const;
    bool realValues() const;
    // After a calibration could not be loaded.
    void switchToRawValues();

    QVBoxLayout* content() const { return content_; }

private:
    void retranslateUi() override;

    RadioGroup* logSamples_;
    RadioGroup* sampleFormat_;
    QVBoxLayout* content_;
};

}  // namespace rvxmod::app
