#include "veltrix/app/job_chart_pictures.h"

#include <memory>

#include "veltrix/app/base_depth_chart.h"
#include "veltrix/app/base_time_chart.h"
#include "veltrix/app/chart_picture_files.h"
#include "veltrix/app/gradient_chart.h"
#include "veltrix/app/merge_chart.h"
#include "veltrix/app/selected_run_chart.h"

namespace veltrix {
namespace {

std::unique_ptr<QCustomPlot> chartOf(ChartPictureNumber number, const Job& job,
                                     const StopGradients& gradients, const RunCurves& runCurves) {
    switch (number) {
        case ChartPictureNumber::SpeedVsDepth: {
            auto chart = std::make_unique<BaseDepthChart>(job, nullptr);
            chart->showJob();
            return chart;
        }
        case ChartPictureNumber::DepthVsTime: {
            auto chart = std::make_unique<BaseTimeChart>(job, nullptr);
            chart->showJob();
            return chart;
        }
        case ChartPictureNumber::GradientPlot: {
            auto chart = std::make_unique<GradientChart>(job, gradients, nullptr);
            chart->showJob();
            return chart;
        }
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
        default:
            return nullptr;
    }
}

}  // namespace

rvx::Status saveJobChartPictures(const Job& job, const StopGradients& gradients,
                                 const RunCurves& runCurves,
                                 const std::vector<ChartPictureNumber>& numbers,
                                 const std::filesystem::path& folder) {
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
