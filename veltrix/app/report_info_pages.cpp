/*
 * Assembles the report-info tab widget: a well-information grid over a `GridModel` bound to the
 * caller's `WellInfo`, plus the job log, tool string and report configuration pages. Callers use
 * the reload methods after the underlying data changes, and read the comments editor back as lines
 * through `commentLines`.
 */
#include "veltrix/app/report_info_pages.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "common/text_catalogue.h"
#include "veltrix/app/job_log_page.h"
#include "veltrix/app/tool_string_page.h"

namespace veltrix {
namespace {

QString text(const char* english) {
    return QString::fromStdString(rvx::trText("ReportInfo", english));
}

// Column widths in pixels. The wide width is applied to the value column only when
// `reloadWellInfo(true)` is called.
constexpr int defaultColumnWidth = 150;
constexpr int wideValueColumnWidth = 480;

}  // namespace

ReportInfoPages::ReportInfoPages(WellInfo& wellInfo, JobLog& jobLog, Job& job, rvx::UserPort& port,
                                 ReportConfigurationPage::Availability availability,
                                 QWidget* parent)
    : QTabWidget(parent),
      wellInfoModel_(new GridModel<WellInfo>(wellInfo, {}, this)),
      wellInfoGrid_(new QTableView(this)),
      jobLogPage_(new JobLogPage(jobLog, job, port, this)),
      toolStringPage_(new ToolStringPage(job, port, this)),
      configuration_(new ReportConfigurationPage(port, std::move(availability), this)) {
    wellInfoGrid_->setObjectName(QStringLiteral("WellInfoGrid"));
    wellInfoGrid_->setModel(wellInfoModel_);
    wellInfoGrid_->horizontalHeader()->hide();
    wellInfoGrid_->verticalHeader()->hide();
    wellInfoGrid_->horizontalHeader()->setDefaultSectionSize(defaultColumnWidth);
    useCompactRows(*wellInfoGrid_);

    addTab(wellInfoGrid_, text("Well Info"));
    addTab(jobLogPage_, text("Job Log"));
    addTab(toolStringPage_, text("Tool String"));
    addTab(configuration_, text("Report Configuration"));
}

// After reloading, the label column is set to 150. The value column is set to 480 when
// `wideValues` is true, otherwise to 150.
void ReportInfoPages::reloadWellInfo(bool wideValues) {
    wellInfoModel_->reload();
    wellInfoGrid_->setColumnWidth(WellInfo::LabelColumn, defaultColumnWidth);
    wellInfoGrid_->setColumnWidth(WellInfo::ValueColumn,
                                  wideValues ? wideValueColumnWidth : defaultColumnWidth);
}

// Reloads the model only and leaves the current column widths as they are.
void ReportInfoPages::reloadWellInfo() {
    wellInfoModel_->reload();
}

// Splitting on '\n' leaves an empty last piece after a final line break, and that piece is
// dropped. For example, "a\nb\n" gives ["a","b"], "a\n\n" gives ["a",""], and empty text gives one
// empty piece, which is dropped, so no lines.
std::vector<std::string> ReportInfoPages::commentLines() const {
    std::vector<std::string> lines;
    QStringList texts = configuration_->comments().toPlainText().split(QLatin1Char('\n'));
    if (!texts.isEmpty() && texts.back().isEmpty()) texts.removeLast();
    for (const QString& line : texts) lines.push_back(line.toStdString());
    return lines;
}

void ReportInfoPages::reloadJobLog() {
    jobLogPage_->reload();
}

// `setTabVisible` hides the tab without removing it, so its index stays valid. `makeCurrent` has
// an effect only when the page is offered.
void ReportInfoPages::offerToolString(bool offered, bool makeCurrent) {
    setTabVisible(indexOf(toolStringPage_), offered);
    if (offered && makeCurrent) setCurrentWidget(toolStringPage_);
}

// The outer tab is selected first, then the inner "P l o t s" page.
void ReportInfoPages::showPlotsConfiguration() {
    setCurrentWidget(configuration_);
    configuration_->showPlots();
}

}  // namespace veltrix
