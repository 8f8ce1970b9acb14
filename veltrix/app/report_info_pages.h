#pragma once

#include <QTabWidget>

#include "common/user_port.h"
#include "veltrix/app/grid_model.h"
#include "veltrix/app/report_configuration_page.h"
#include "veltrix/data/job.h"
#include "veltrix/project/job_log.h"
#include "veltrix/project/well_info.h"

class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace veltrix {

class JobLogPage;
class ToolStringPage;

// The "Report Info" tab: what the user types for the report (well information, job log, tool
// string, and the report configuration with its logo, plots and comments).
class ReportInfoPages final : public QTabWidget {
    Q_OBJECT
public:
    ReportInfoPages(WellInfo& wellInfo, JobLog& jobLog, Job& job, rvx::UserPort& port,
                    ReportConfigurationPage::Availability availability, QWidget* parent);

    // Shows the grids again after they were replaced; `wideValues` widens the value column of
    // a grid read from the template.
    void reloadWellInfo(bool wideValues);
    void reloadWellInfo();
    void reloadJobLog();
    // "Report Configuration" with its page "P l o t s".
    void showPlotsConfiguration();
    // The "Tool String" page is offered exactly while "Use Tool String" is checked; `makeCurrent`
    // brings it to the front as well.
    void offerToolString(bool offered, bool makeCurrent);

    QTableView& wellInfoGrid() { return *wellInfoGrid_; }
    JobLogPage& jobLogPage() { return *jobLogPage_; }
    ToolStringPage& toolStringPage() { return *toolStringPage_; }
    ReportConfigurationPage& reportConfiguration() { return *configuration_; }
    CompanyLogoBox& logo() { return configuration_->logo(); }
    QPlainTextEdit& comments() { return configuration_->comments(); }
    // The comments as lines: none when empty, no extra line after a final line break.
    std::vector<std::string> commentLines() const;

private:
    GridModel<WellInfo>* wellInfoModel_;
    QTableView* wellInfoGrid_;
    JobLogPage* jobLogPage_;
    ToolStringPage* toolStringPage_;
    ReportConfigurationPage* configuration_;
};

}  // namespace veltrix
