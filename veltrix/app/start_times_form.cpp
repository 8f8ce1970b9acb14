/*
 * A dialog that shows an editable start time and a read-only file name for each of the four data
 * kinds, filled from startTimeBoxesOf(job). createGroup builds each group. For the depth group it
 * also creates the recommendation button, so the button's clicked connection and
 * showRecommendation can only come after the groups exist. Clicking the recommendation copies the
 * recommended start into the depth box. "&Ok" gathers the box texts back into a StartTimeBoxes,
 * passes them to applyStartTimes with the user port, keeps the result in applied_ and accepts;
 * "&Cancel" rejects and leaves applied_ as it was constructed.
 */
#include "veltrix/app/start_times_form.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text_catalogue.h"

namespace veltrix {
namespace {

// Looks the English text up in the "StartTimes" context of the text catalogue.
QString text(const char* english) {
    return QString::fromStdString(rvx::trText("StartTimes", english));
}

// Rebuilds one group's texts from its two boxes in the same start-then-file order that createGroup
// read them from.
StartTimeGroup groupTexts(const QLineEdit& start, const QLineEdit& fileName) {
    return {start.text().toStdString(), fileName.text().toStdString()};
}

}  // namespace

StartTimesForm::StartTimesForm(Job& job, rvx::UserPort& port, QWidget* parent)
    : QDialog(parent), job_(job), port_(port) {
    setObjectName(QStringLiteral("StartTimesForm"));
    setWindowTitle(text("Start Times"));
    const StartTimeBoxes boxes = startTimeBoxesOf(job_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(createGroup(DepthGroup, "Depth File", boxes.depth));
    layout->addWidget(createGroup(PressureGroup, "Pressure File", boxes.pressure));
    layout->addWidget(createGroup(CclGroup, "CCL && Bore Hole Temperature", boxes.ccl));
    layout->addWidget(createGroup(SpinnerGroup, "Spinner File", boxes.spinner));

    ok_ = new QPushButton(text("&Ok"), this);
    cancel_ = new QPushButton(text("&Cancel"), this);
    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);

    connect(ok_, &QPushButton::clicked, this, &StartTimesForm::applyStartTimes);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // recommended_ is set only when createGroup ran for DepthGroup, so this connection must follow
    // the group creation above.
    connect(recommended_, &QPushButton::clicked, this, [this] {
        if (recommendedStart_) {
            startBoxes_[DepthGroup]->setText(
                QString::fromStdString(startBoxText(*recommendedStart_, job_.locale)));
        }
    });
    showRecommendation();
    setMinimumWidth(520);
}

QWidget* StartTimesForm::createGroup(Group group, const char* caption,
                                     const StartTimeGroup& texts) {
    auto* box = new QGroupBox(text(caption), this);
    auto* form = new QFormLayout(box);
    // The arrays are indexed by the Group enumerators, so each enumerator must stay within the
    // four slots.
    startBoxes_[group] = new QLineEdit(QString::fromStdString(texts.start), box);
    fileNameBoxes_[group] = new QLineEdit(QString::fromStdString(texts.fileName), box);
    fileNameBoxes_[group]->setReadOnly(true);
    form->addRow(text("Start Time:"), startBoxes_[group]);
    form->addRow(text("File Name:"), fileNameBoxes_[group]);
    if (group == DepthGroup) {
        recommended_ = new QPushButton(box);
        recommended_->setObjectName(QStringLiteral("RecommendedTime"));
        form->addRow(recommended_);
    }
    return box;
}

// The depth start that would make the two tie points coincide, proposed on its button.
void StartTimesForm::showRecommendation() {
    recommendedStart_ = recommendedDepthStart(job_);
    if (recommendedStart_) {
        recommended_->setText(text("Recomended time: ") + QString::fromStdString(startBoxText(
                                                              *recommendedStart_, job_.locale)));
    }
    // Hidden when recommendedDepthStart finds no start, so the depth group then shows only its two
    // rows.
    recommended_->setVisible(recommendedStart_.has_value());
}

void StartTimesForm::applyStartTimes() {
    // Both buttons stay disabled until applyStartTimes returns, so neither can be pressed again
    // while the starts are applied.
    ok_->setEnabled(false);
    cancel_->setEnabled(false);
    const StartTimeBoxes boxes{
        groupTexts(*startBoxes_[DepthGroup], *fileNameBoxes_[DepthGroup]),
        groupTexts(*startBoxes_[PressureGroup], *fileNameBoxes_[PressureGroup]),
        groupTexts(*startBoxes_[CclGroup], *fileNameBoxes_[CclGroup]),
        groupTexts(*startBoxes_[SpinnerGroup], *fileNameBoxes_[SpinnerGroup])};
    applied_ = veltrix::applyStartTimes(job_, boxes, port_);
    ok_->setEnabled(true);
    cancel_->setEnabled(true);
    // The dialog accepts whatever applyStartTimes returned, so "&Ok" closes it even when nothing
    // changed.
    accept();
}

}  // namespace veltrix
