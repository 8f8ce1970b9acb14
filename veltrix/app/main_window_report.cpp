// The main window's side of the report and the plot reducers: what the report is built from,
// the chart pictures saved for it, the report window and the three reducer windows.
#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>

#include "veltrix/app/base_depth_chart.h"
#include "veltrix/app/base_time_chart.h"
#include "veltrix/app/ccl_chart.h"
#include "veltrix/app/chart_picture_files.h"
#include "veltrix/app/company_logo_box.h"
#include "veltrix/app/gauge_pages.h"
#include "veltrix/app/gradient_chart.h"
#include "veltrix/app/gradient_page.h"
#include "veltrix/app/main_window.h"
#include "veltrix/app/merge_pages.h"
#include "veltrix/app/pressure_chart.h"
#include "veltrix/app/reducer_window.h"
#include "veltrix/app/report_info_pages.h"
#include "veltrix/app/report_window.h"
#include "veltrix/app/spinner_chart.h"
#include "veltrix/report/chart_pictures.h"
#include "veltrix/report/report_option_words.h"

namespace veltrix {
namespace {

// A series counts as shown on the report when its chart shows it and it has points: titles and
// columns follow what the person sees.
bool seriesShown(const QCustomPlot& chart, const QString& name, const DataSet& data) {
    // The first graph with that name decides. With no graph of that name, the data alone decides.
    // Example: a hidden "Pressure" graph with 100 points gives false; no graph named "BHT" but 10
    // points gives true.
    for (int i = 0; i < chart.graphCount(); ++i) {
        if (chart.graph(i)->name() == name) return chart.graph(i)->visible() && !data.empty();
    }
    return !data.empty();
}

// Returns true only when the dialog is accepted. The chosen settings are written into the printer
// passed in.
bool choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

// The report window gets callbacks rather than values, so the logo, caption, data folder and pages
// are read when it needs them. Only the depth reducer is given a chart (chart2_). The order of
// reducers_ must match the three connects below.
void TVedadizizo::createReportWindows() {
    ReportWindowSetup setup;
    setup.buildPages = [this](const std::optional<PaperType>& paper,
                              std::optional<double> logoAspect) {
        return buildReportPages(paper, logoAspect);
    };
    setup.logoPath = [this] {
        CompanyLogoBox& logo = reportInfo_->logo();
        // An unchecked logo box gives an empty path.
        return logo.checkBox().isChecked() ? logo.logoPath() : QString();
    };
    setup.mainCaption = [this] { return windowTitle(); };
    setup.dataFolder = [this] { return job_.dataFolder; };
    setup.choosePrinter = choosePrinter;
    reportWindow_ = new TfrmPreview(port_, std::move(setup), this);
    reducers_ = {new ReducerWindow(ReducerKind::Depth, job_, chart2_, port_, this),
                 new ReducerWindow(ReducerKind::Pressure, job_, nullptr, port_, this),
                 new ReducerWindow(ReducerKind::Ccl, job_, nullptr, port_, this)};
    connect(commands_.reduceDepth, &QAction::triggered, reducers_[0], &ReducerWindow::open);
    connect(commands_.reducePressure, &QAction::triggered, reducers_[1], &ReducerWindow::open);
    connect(commands_.reduceCclRtd, &QAction::triggered, reducers_[2], &ReducerWindow::open);
    connect(&reportInfo_->reportConfiguration(), &ReportConfigurationPage::printPreviewRequested,
            this, &TVedadizizo::printPreviewCommand);
}

ReportAvailability TVedadizizo::reportAvailability() const {
    // The job and gradients give the starting values. The two merge fields are then taken from
    // what the merge pages show on screen.
    ReportAvailability availability = reportAvailabilityOf(job_, gradients_);
    // The window goes by what its merge pages show.
    availability.mergeTabShown = pages_->isTabVisible(pages_->indexOf(mergePages_));
    availability.selectedRunShown = !mergePages_->selectedRun().isHidden();
    return availability;
}

// Maps each picture number to the chart it is drawn from. nullptr is returned only for a value
// outside the listed enumerators.
QCustomPlot* TVedadizizo::chartOfPicture(ChartPictureNumber number) const {
    switch (number) {
        case ChartPictureNumber::SpeedVsDepth:
            return chart1_;
        case ChartPictureNumber::DepthVsTime:
            return chart2_;
        case ChartPictureNumber::GradientPlot:
            return &gradientPage_->chart();
        case ChartPictureNumber::WholeMerge:
            return &mergePages_->wholeMerge();
        case ChartPictureNumber::SelectedRun:
            return &mergePages_->selectedRun();
        case ChartPictureNumber::PressureTemperature:
            return &gaugePages_->pressureChart();
        case ChartPictureNumber::CclRtd:
            return &gaugePages_->cclChart();
        case ChartPictureNumber::Spinner:
            return &gaugePages_->spinnerChart();
    }
    return nullptr;
}

rvx::Status TVedadizizo::saveReportPictures(const ReportOptions& options) {
    // A folder error is returned before any picture is saved. Otherwise the pictures that options
    // ask for are saved from the charts chartOfPicture finds.
    const rvx::Result<std::filesystem::path> folder = pictureFolder_->path();
    if (!folder) return folder.error();
    return saveChartPictures(
        picturesToSave(options),
        [this](ChartPictureNumber number) { return chartOfPicture(number); }, *folder);
}

// Reads the options, saves the pictures, then shows the preview. An error at either step is shown
// to the person and the preview window stays closed.
void TVedadizizo::printPreviewCommand() {
    const rvx::Result<ReportOptions> options = reportInfo_->reportConfiguration().options();
    if (!options) {
        port_.showError(options.error().message);
        return;
    }
    if (const rvx::Status saved = saveReportPictures(*options); !saved) {
        port_.showError(saved.error().message);
        return;
    }
    reportWindow_->show();
    reportWindow_->raise();
}

// Called by the report window through setup.buildPages. An options error falls back to the paper
// at kDefaultPaperIndex; a folder error uses options->paperIndex. Both return the error with the
// other two fields of the build empty.
ReportBuild TVedadizizo::buildReportPages(const std::optional<PaperType>& paper,
                                          std::optional<double> logoAspect) {
    const rvx::Result<ReportOptions> options = reportInfo_->reportConfiguration().options();
    if (!options) return ReportBuild{{paperAt(kDefaultPaperIndex), {}, {}}, options.error()};
    const rvx::Result<std::filesystem::path> folder = pictureFolder_->path();
    if (!folder) return ReportBuild{{paperAt(options->paperIndex), {}, {}}, folder.error()};
    const std::vector<std::string> comments = reportInfo_->commentLines();
    const JobDataSets& sets = job_.data;
    const PressureChart& chart3 = gaugePages_->pressureChart();
    const CclChart& cclChart = gaugePages_->cclChart();
    // The names must match the graph names on the charts; the RTD series is looked up as "BHT".
    SeriesShown shown;
    shown.pressure = seriesShown(chart3, QStringLiteral("Pressure"), sets.Pressure);
    shown.temperature = seriesShown(chart3, QStringLiteral("Temperature"), sets.Temperature);
    shown.ccl = seriesShown(cclChart, QStringLiteral("CCL"), sets.CCL);
    shown.rtd = seriesShown(cclChart, QStringLiteral("BHT"), sets.BHT);
    // The merge-run argument is true whenever job_.mergeRun has entries. paper is passed through
    // unchanged and may be empty.
    const ReportInput input{job_,
                            wellInfo_,
                            jobLog_,
                            comments,
                            gradients_.table,
                            *options,
                            shown,
                            !job_.mergeRun.empty(),
                            *folder,
                            logoAspect,
                            windowTitle().toStdString(),
                            paper};
    return buildReport(input);
}

}  // namespace veltrix
