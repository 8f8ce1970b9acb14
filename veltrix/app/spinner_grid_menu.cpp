#include "veltrix/app/spinner_grid_menu.h"

#include <QAction>
#include <QTableView>

#include "common/text_catalogue.h"
#include "veltrix/app/qcustomplot_header.h"
#include "veltrix/app/spinner_gain_form.h"
#include "veltrix/merge/spinner_file_save.h"

namespace veltrix {
namespace {

QString text(const char* english) {
    return QString::fromStdString(rvx::trText("Menu", english));
}

// The system beep that ends "Apply a Gain", OK or Cancel.
constexpr int kBeep = 0;

}  // namespace

SpinnerGridMenu::SpinnerGridMenu(const Job& job, rvx::UserPort& port, QTableView& grid,
                                 QCustomPlot& chart)
    : QObject(&grid),
      job_(job),
      port_(port),
      grid_(grid),
      chart_(chart),
      applyGain_(new QAction(text("Apply a Gain"), &grid)),
      saveModifications_(new QAction(text("Save Modifications to File"), &grid)) {
    applyGain_->setObjectName(QStringLiteral("ApplyaGain1"));
    saveModifications_->setObjectName(QStringLiteral("SaveModificationstoFile1"));
    grid.setContextMenuPolicy(Qt::ActionsContextMenu);
    grid.addAction(applyGain_);
    grid.addAction(saveModifications_);
    connect(applyGain_, &QAction::triggered, this, &SpinnerGridMenu::applyGainCommand);
    connect(saveModifications_, &QAction::triggered, this,
            &SpinnerGridMenu::saveModificationsCommand);
}

void SpinnerGridMenu::applyGainCommand() {
    const char separator = job_.locale.decimalSeparator;
    SpinnerGainForm form(spinnerGainEntries(job_.data.Spinner, separator), grid_.window());
    const bool accepted = form.exec() == QDialog::Accepted;
    const SpinnerGainEntries entries = form.entries();
    if (accepted && applySpinnerGainEntries(job_.data.Spinner, entries, separator, port_)) {
        Q_EMIT ratesChanged();
    }
    port_.playSound(kBeep);
    // The axis shows the limits as they stand in the form, also after Cancel, so the rates
    // inside the band the gain left alone can be looked at.
    if (const std::optional<RateAxisRange> range = rateAxisRange(entries, separator)) {
        chart_.yAxis->setRange(range->lower, range->upper);
    }
    chart_.replot();
}

void SpinnerGridMenu::saveModificationsCommand() {
    const rvx::Status saved = saveSpinnerModifications(job_);
    if (!saved) port_.showError(saved.error().message);
}

}  // namespace veltrix
