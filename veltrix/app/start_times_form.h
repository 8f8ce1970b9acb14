#pragma once

#include <QDialog>
#include <array>

#include "common/user_port.h"
#include "veltrix/data/job.h"
#include "veltrix/readers/clock_alignment.h"

class QLineEdit;
class QPushButton;

namespace veltrix {

// "Start Times": the start of each kind of data as the person edits it, the file it belongs to,
// and in the depth group the start that makes the two tie points coincide. "&Ok" moves the clocks
// of the changed kinds and writes the new starts into their files; the form closes on every path.
class StartTimesForm final : public QDialog {
    Q_OBJECT
public:
    enum Group { DepthGroup, PressureGroup, CclGroup, SpinnerGroup };

    StartTimesForm(Job& job, rvx::UserPort& port, QWidget* parent);

    QLineEdit& startBox(Group group) { return *startBoxes_.at(group); }
    QLineEdit& fileNameBox(Group group) { return *fileNameBoxes_.at(group); }
    QPushButton& recommendedButton() { return *recommended_; }
    QPushButton& okButton() { return *ok_; }
    QPushButton& cancelButton() { return *cancel_; }
    // What "&Ok" did (nothing after "&Cancel").
    const StartTimesApplied& applied() const { return applied_; }

private:
    QWidget* createGroup(Group group, const char* caption, const StartTimeGroup& texts);
    void showRecommendation();
    void applyStartTimes();

    Job& job_;
    rvx::UserPort& port_;
    std::array<QLineEdit*, 4> startBoxes_{};
    std::array<QLineEdit*, 4> fileNameBoxes_{};
    QPushButton* recommended_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::optional<rvx::DateTime> recommendedStart_;
    StartTimesApplied applied_;
};

}  // namespace veltrix
