/*
 * A modal-style dialog with four line edits prefilled from SpinnerGainEntries. OK and Cancel only
 * accept or reject it, and the caller reads entries() afterwards in either case. The boxes keep
 * their object names "EditMinLimit", "EditMinGain", "EditMaxLimit" and "EditMaxGain".
 */
#include "veltrix/app/spinner_gain_form.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "common/text_catalogue.h"

namespace veltrix {
namespace {

// Texts come from the "SpinnerGain" section of the catalogue.
QString text(const char* english) {
    return QString::fromStdString(rvx::trText("SpinnerGain", english));
}

QLineEdit* boxWith(const std::string& value, const char* name, QWidget* parent) {
    // The box is parented to the dialog, so Qt deletes it with the dialog.
    auto* box = new QLineEdit(QString::fromStdString(value), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

// The members are built in declaration order, lower then upper, before the layout that places them
// exists.
SpinnerGainForm::SpinnerGainForm(const SpinnerGainEntries& entries, QWidget* parent)
    : QDialog(parent),
      lowerLimit_(boxWith(entries.lowerLimit, "EditMinLimit", this)),
      lowerGain_(boxWith(entries.lowerGain, "EditMinGain", this)),
      upperLimit_(boxWith(entries.upperLimit, "EditMaxLimit", this)),
      upperGain_(boxWith(entries.upperGain, "EditMaxGain", this)) {
    setObjectName(QStringLiteral("SpinnerGain"));
    setWindowTitle(text("Spinner Gain"));
    auto* boxes = new QFormLayout;
    // Both gain rows share one label; which limit a gain belongs to follows from the row above it.
    boxes->addRow(text("Minimun Limit:"), lowerLimit_);
    boxes->addRow(text("Gain to apply:"), lowerGain_);
    boxes->addRow(text("Maximun Limit:"), upperLimit_);
    boxes->addRow(text("Gain to apply:"), upperGain_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(text("Input the Gain Setting "), this));
    layout->addLayout(boxes);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

SpinnerGainEntries SpinnerGainForm::entries() const {
    // The box text is returned as typed, with no trimming or number parsing done here.
    return {lowerLimit_->text().toStdString(), lowerGain_->text().toStdString(),
            upperLimit_->text().toStdString(), upperGain_->text().toStdString()};
}

}  // namespace veltrix
