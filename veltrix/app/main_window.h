#pragma once

#include <QLabel>
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <memory>

#include "common/user_port.h"
#include "veltrix/app/main_commands.h"
#include "veltrix/app/yes_no_cancel.h"
#include "veltrix/data/job.h"
#include "veltrix/gradients/stop_gradients.h"
#include "veltrix/project/job_log.h"
#include "veltrix/project/project_state.h"
#include "veltrix/project/settings.h"
#include "veltrix/project/well_info.h"
#include "veltrix/reducers/reducer_kind.h"
#include "veltrix/report/chart_pictures.h"
#include "veltrix/report/report_builder.h"

class QCheckBox;
class QCustomPlot;
class QListWidget;
class QMouseEvent;
class QTabWidget;

namespace veltrix {

class AboutBox;
class BaseDepthChart;
class BaseTimeChart;
class ChartPictureFolder;
class Crosshair;
class DataChart;
class GaugePages;
class SpinnerGridMenu;
class GradientPage;
class MergePages;
class ReducerWindow;
class ReportInfoPages;
class TfrmPreview;
struct GaugeLoad;
struct OpenedProject;
struct WellInfoChanges;

// What the main window takes from its surroundings: the per-user folder holding the settings and
// the well information template, the three-way question asked on closing, and the program's
// folder, where the shipped well information template is looked for first.
struct MainWindowSetup {
    std::filesystem::path configFolder;
    YesNoCancelQuestion askYesNoCancel;
    std::filesystem::path programFolder = {};
};

// The main window of the office program: owns the job, its charts and the report information.
class TVedadizizo final : public QMainWindow {
    Q_OBJECT
public:
    // Chart codes of the current chart ("Edit Actual Graph" edits it); 0 = none.
    enum ChartCode {
        NoChart = 0,
        BaseDepthCode = 1,
        BaseTimeCode = 2,
        PressureCode = 3,
        WholeMergeCode = 4,
        SelectedRunCode = 5,
        GradientCode = 6,
        CclCode = 7,
        SpinnerCode = 8
    };
    // Top-level tabs, in their order.
    enum Tab { DepthTab, PressureTab, CclTab, SpinnerTab, GradientTab, ReportInfoTab, MergeTab };

    TVedadizizo(rvx::UserPort& port, MainWindowSetup setup);
    ~TVedadizizo() override;

    static QString versionText() { return QStringLiteral("1.89"); }

    // Back to the start state; at start-up and after Clear.
    void reset();
    // Enables or disables the user commands for the busy state of a data command.
    void setCommandsEnabled(bool enabled);
    // Panel 3 of the status bar: a hint or the project name.
    void showHint(const QString& text);
    // Redraws the charts whose data sets changed (a clock moved).
    void refreshCharts();

    void loadDepthFileCommand();
    // "RVX File", "Pressure", "Collar/RTD" and "Temperature", "Spinner File".
    void loadGaugeFileCommand(DataKind kind);
    void startTimesCommand();
    void clearCommand();
    void editActualGraph();
    // "&Print Preview": saves the checked charts as pictures, then shows the report window.
    void printPreviewCommand();
    // The report's pages as the options and the job now stand.
    ReportBuild buildReportPages(const std::optional<PaperType>& paper,
                                 std::optional<double> logoAspect);
    // "Save Project": answers true when the project file was written.
    bool saveProjectCommand();
    // "Open Project": clears the job (after asking), reads a ".rep" or legacy project, reloads
    // its data files, replays its merge and shows everything it keeps.
    void openProjectCommand();

    const Job& job() const { return job_; }
    const WellInfo& wellInfo() const { return wellInfo_; }
    const JobLog& jobLog() const { return jobLog_; }
    const StopGradients& gradients() const { return gradients_; }
    GradientPage& gradientPage() { return *gradientPage_; }
    // What a project file keeps of the job as it stands.
    ProjectState projectState() const;
    const MainCommands& commands() const { return commands_; }
    ReportInfoPages& reportInfo() { return *reportInfo_; }
    MergePages& mergePages() { return *mergePages_; }
    TfrmPreview& reportWindow() { return *reportWindow_; }
    ReducerWindow& reducer(ReducerKind kind) {
        return *reducers_.at(static_cast<std::size_t>(kind));
    }
    GaugePages& gaugePages() { return *gaugePages_; }
    BaseTimeChart& baseTimeChart() { return *chart2_; }
    QTabWidget& pages() { return *pages_; }
    QLabel& statusPanel(int index) { return *panels_.at(static_cast<std::size_t>(index)); }
    int currentChart() const { return currentChart_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Moving onto the tool bar shows the project name in status panel 3.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createPages();
    void createStatusBar();
    void connectCommands();
    void connectMergeCommands();
    void connectGaugeCommands();
    void connectChart(DataChart& chart);
    void showGaugeData(const GaugeLoad& load);
    void showGaugeTab(Tab tab);
    void markDepthTiePoint(std::size_t index);
    void markCclTiePoint(std::size_t index, bool onBht);
    void connectGradientCommands();
    void createStopCapture();
    void pressureChartReleased(QMouseEvent* event);
    // The stop list and the stop marks of the pressure chart as the stops now stand.
    void showStops();
    void showMergeTab(bool shown);
    void applySettings();
    void storeSettings();
    void updateCommands();
    void pageChanged();
    void showDepthData(const std::string& timeUnitToken);
    void setDepthUnits(DepthUnitSystem system);
    void setDateOrder(DateOrder order);
    void setCrosshair(bool on);
    void applyWellInfoChanges(const WellInfoChanges& changes);
    void showOpenedProject(const ProjectState& state, const OpenedProject& opened);
    void updateTestDate();
    void showReadout(const QString& first, const QString& second);
    void createReportWindows();
    ReportAvailability reportAvailability() const;
    QCustomPlot* chartOfPicture(ChartPictureNumber number) const;
    rvx::Status saveReportPictures(const ReportOptions& options);

    rvx::UserPort& port_;
    MainWindowSetup setup_;
    Job job_;
    WellInfo wellInfo_;
    JobLog jobLog_;
    StopGradients gradients_;
    Settings settings_;
    MainCommands commands_;
    QTabWidget* pages_ = nullptr;
    QTabWidget* depthPages_ = nullptr;
    QCheckBox* crosshairBox_ = nullptr;
    BaseDepthChart* chart1_ = nullptr;
    BaseTimeChart* chart2_ = nullptr;
    ReportInfoPages* reportInfo_ = nullptr;
    GradientPage* gradientPage_ = nullptr;
    MergePages* mergePages_ = nullptr;
    std::unique_ptr<GaugePages> gaugePages_;
    SpinnerGridMenu* spinnerMenu_ = nullptr;
    AboutBox* aboutBox_ = nullptr;
    QListWidget* stopList_ = nullptr;
    TfrmPreview* reportWindow_ = nullptr;
    std::array<ReducerWindow*, 3> reducers_{};
    std::unique_ptr<ChartPictureFolder> pictureFolder_;
    std::array<QLabel*, 3> panels_{};
    std::unique_ptr<Crosshair> crosshair_;
    QString projectName_;
    int currentChart_ = NoChart;
    bool busy_ = false;
    // A depth file whose start date could not be read leaves "&Utility" usable, so the date
    // format can be changed before the next try.
    bool offerUtility_ = false;
};

}  // namespace veltrix
