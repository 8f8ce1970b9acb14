#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "common/result.h"
#include "common/user_port.h"
#include "veltrix/report/report_options.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace veltrix {

class CompanyLogoBox;

// "Report Configuration": what the report holds, page by page ("Well Information", "P l o t s",
// "Comments"), the paper and "&Print Preview". An option refuses to stay checked when what it
// prints is empty; a checked list of data points shows its "Include every" edit.
class ReportConfigurationPage final : public QWidget {
    Q_OBJECT
public:
    using Availability = std::function<ReportAvailability()>;

    ReportConfigurationPage(rvx::UserPort& port, Availability availability, QWidget* parent);

    // The checked options with the steps of the checked lists; a step that is not a whole
    // number of 1 or more is refused with a message naming its group.
    rvx::Result<ReportOptions> options() const;

    QCheckBox& box(ReportOption option) const;
    QLineEdit& includeEvery(DataReport report) const;
    QComboBox& paper() const { return *paper_; }
    CompanyLogoBox& logo() const { return *logo_; }
    QPlainTextEdit& comments() const { return *comments_; }

    // "All": checks every option, each then keeping its own rule.
    void checkAll();
    // "&Cancel": unchecks every option but "Company Logo".
    void cancel();
    // Every "Include every" edit back to "1000".
    void resetIncludeEvery();
    void showPlots();

Q_SIGNALS:
    void printPreviewRequested();

private:
    QWidget* createWellInformationPage();
    QWidget* createPlotsPage();
    QWidget* createSideColumn();
    void addOption(ReportOption option, const char* caption, QWidget* parent);
    void addDataPointsOption(DataReport report, const char* editName, QWidget* parent);
    void optionToggled(ReportOption option, bool checked);

    Availability availability_;
    QTabWidget* pages_;
    QWidget* plotsPage_ = nullptr;
    CompanyLogoBox* logo_;
    QPlainTextEdit* comments_;
    QComboBox* paper_ = nullptr;
    std::array<QCheckBox*, kReportOptionCount> boxes_{};
    std::array<QLineEdit*, kDataReportCount> everyEdits_{};
    std::array<QWidget*, kDataReportCount> everyRows_{};
};

}  // namespace veltrix
