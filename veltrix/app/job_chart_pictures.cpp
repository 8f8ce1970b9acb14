/*
 * Saves the report's chart pictures for a job when no main window is open. For each requested
 * picture number, chartOf builds a chart with no parent, fills it the way the window fills its own
 * charts, and returns it to saveChartPictures, which writes it into the folder. Only one chart is
 * alive at a time. The callback reassigns a single unique_ptr, so each chart is destroyed when the
 * next number is asked for or when saving returns.
 */
#include "veltrix/app/job_chart_pictures.h"

#include <memory>

#include "veltrix/app/base_depth_chart.h"
#include "veltrix/app/base_time_chart.h"
#include "veltrix/app/ccl_chart.h"
#include "veltrix/app/chart_picture_files.h"
#include "veltrix/app/gradient_chart.h"
#include "veltrix/app/merge_chart.h"
#include "veltrix/app/pressure_chart.h"
#include "veltrix/app/selected_run_chart.h"
#include "veltrix/app/spinner_chart.h"

namespace veltrix {
namespace {

// A chart made as the window makes it, showing the job.
template <class Chart, class... Sources>
std::unique_ptr<QCustomPlot> shownChart(const Sources&... sources) {
    // The sources come first and nullptr is the parent widget, so the returned unique_ptr is the
    // chart's only owner.
    auto chart = std::make_unique<Chart>(sources..., nullptr);
    chart->showJob();
    return chart;
}

std::unique_ptr<QCustomPlot> chartOf(ChartPictureNumber number, const Job& job,
                                     const StopGradients& gradients, const RunCurves& runCurves) {
    switch (number) {
        case ChartPictureNumber::SpeedVsDepth:
            return shownChart<BaseDepthChart>(job);
        case ChartPictureNumber::DepthVsTime:
            return shownChart<BaseTimeChart>(job);
        case ChartPictureNumber::PressureTemperature:
            return shownChart<PressureChart>(job);
        case ChartPictureNumber::GradientPlot:
            return shownChart<GradientChart>(job, gradients);
        // The merge chart and the selected-run chart are filled by their own show calls instead of
        // showJob, so they are built here rather than through shownChart.
        case ChartPictureNumber::WholeMerge: {
            auto chart = std::make_unique<MergeChart>(job, nullptr);
            chart->showMerged();
            return chart;
        }
        case ChartPictureNumber::SelectedRun: {
            auto chart = std::make_unique<SelectedRunChart>(job, nullptr);
            chart->showRun(runCurves);
            return chart;
        }
        case ChartPictureNumber::CclRtd:
            return shownChart<CclChart>(job);
        case ChartPictureNumber::Spinner:
            return shownChart<SpinnerChart>(job);
    }
    // This is reached only for a number none of the cases names; the callback then hands a null
    // chart to saveChartPictures.
    return nullptr;
}

}  // namespace

rvx::Status saveJobChartPictures(const Job& job, const StopGradients& gradients,
                                 const RunCurves& runCurves,
                                 const std::vector<ChartPictureNumber>& numbers,
                                 const std::filesystem::path& folder) {
    // This is declared outside the lambda so the chart outlives each callback call while
    // saveChartPictures draws it; the next assignment destroys the previous chart.
    std::unique_ptr<QCustomPlot> chart;
    return saveChartPictures(
        numbers,
        [&](ChartPictureNumber number) {
            chart = chartOf(number, job, gradients, runCurves);
            return chart.get();
        },
        folder);
}

}  // namespace veltrix
