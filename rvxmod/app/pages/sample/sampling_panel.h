#pragma once

#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <memory>
#include <vector>

#include "rvxmod/app/widgets/retranslated.h"

namespace rvxmod::app {

class LatestReading;
class TForm1;
class TFormSampleDisplay;
class ToolInfoPanel;

// What a tool's display window shows: its caption and row labels; no labels, no window.
struct DisplaySetup {
    QString caption;
    QStringList labels;
};

// The working part of the Sample page: start and stop, and one display window per tool in a
// cascade while the sampling cycle runs on the Tool Info page's tool session. Closing any display
// window stops sampling for all; so does closing the main window, which then closes.
class SamplingPanel : public Retranslated<QWidget> {
    Q_OBJECT
public:
    // Places itself in the window's Sample page.
    explicit SamplingPanel(TForm1& window);
    ~SamplingPanel() override;

    void ButtonGetDataClick();
    void ButtonStopGetDataClick();
    // Ends the cycle, closes every display window and resets the cascade.
    void StopSampling();
    bool sampling() const { return running_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The worker's side of a run: hands its start and readings over to this panel.
    class HandOver;

    // Called on this panel's thread by the worker.
    void samplingStarted(const std::vector<DisplaySetup>& displays, bool realValues);
    void showLatestReading();
    void samplingFinished();

    void SetupSampleDisplayForm(const DisplaySetup& setup);
    void ResetSampleForms();
    // The start button works once a tool string is connected and idle.
    void refreshStartButton();
    ToolInfoPanel& toolInfo() const;
    void retranslateUi() override;

    TForm1& window_;
    QPushButton* start_;
    QPushButton* stop_;
    // One per tool of the string, null where the tool has no window.
    std::vector<QPointer<TFormSampleDisplay>> displays_;
    std::shared_ptr<LatestReading> latest_;
    QPoint nextDisplay_;
    bool running_ = false;
    bool closeWhenStopped_ = false;
};

}  // namespace rvxmod::app
