// The main window's part in capturing stops on the pressure chart: the stop list under the
// pressure grid, the stop marks on `Chart3` and the capture on a mouse release with Ctrl.
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTableView>
#include <QVBoxLayout>

#include "common/text_catalogue.h"
#include "veltrix/app/date_time_conversion.h"
#include "veltrix/app/gauge_pages.h"
#include "veltrix/app/gradient_page.h"
#include "veltrix/app/main_window.h"
#include "veltrix/app/pressure_chart.h"
#include "veltrix/app/report_info_pages.h"
#include "veltrix/app/stop_marks.h"
#include "veltrix/gradients/stop_capture.h"

namespace veltrix {

// The label sits above the list, and the list takes the stretch. The panel goes under the pressure
// grid. stopList_ must exist before showStops runs, so this method has to come first.
void TVedadizizo::createStopCapture() {
    auto* panel = new QWidget;
    auto* label =
        new QLabel(QString::fromStdString(rvx::trText("Gradients", "Stop Gradients")), panel);
    stopList_ = new QListWidget(panel);
    stopList_->setObjectName(QStringLiteral("GradListBox"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(stopList_, 1);
    gaugePages_->addUnderPressureGrid(panel);

    PressureChart& chart = gaugePages_->pressureChart();
    // StopMarks draws on the chart from gradients_.stops and job_; its pointer is not kept here.
    new StopMarks(chart, job_, gradients_.stops);
    connect(&chart, &QCustomPlot::mouseRelease, this, &TVedadizizo::pressureChartReleased);
    connect(gradientPage_, &GradientPage::stopsChanged, this, &TVedadizizo::showStops);
}

// Any release selects the pressure grid row under the mouse; only Ctrl also captures a stop. The
// mouse x becomes chart seconds, then a DateTime, then a sample. With no sample there, nothing
// changes.
void TVedadizizo::pressureChartReleased(QMouseEvent* event) {
    const PressureChart& chart = gaugePages_->pressureChart();
    const rvx::DateTime time =
        dateTimeFromChartSeconds(chart.xAxis->pixelToCoord(event->position().x()));
    const std::optional<std::size_t> sample = stopSampleAt(job_, time);
    if (!sample) return;
    gaugePages_->pressureGrid().selectRow(static_cast<int>(*sample));
    if (!event->modifiers().testFlag(Qt::ControlModifier)) return;
    if (!captureStop(gradients_, jobLog_, job_, *sample, port_)) return;
    // After a capture, the gradient tab is shown, the gradient page and job log are reloaded, and
    // the list is rebuilt.
    pages_->setTabVisible(GradientTab, true);
    gradientPage_->reload();
    reportInfo_->reloadJobLog();
    showStops();
}

// Rebuilds the list from the stop entries and makes the last one current. An empty list gives
// setCurrentRow(-1), so no row is current. The replot lets the marks follow the stops.
void TVedadizizo::showStops() {
    stopList_->clear();
    for (const std::string& entry : gradients_.stops.entries) {
        stopList_->addItem(QString::fromStdString(entry));
    }
    stopList_->setCurrentRow(stopList_->count() - 1);
    gaugePages_->pressureChart().replot();
}

}  // namespace veltrix
