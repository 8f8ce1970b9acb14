// Redrawing the depth and gauge charts with millions of points: the goal is under 100 ms per
// redraw.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "veltrix/app/base_depth_chart.h"
#include "veltrix/app/base_time_chart.h"
#include "veltrix/app/pressure_chart.h"
#include "bench/veltrix/offscreen_application.h"

namespace veltrix {
namespace {


// A logging trip of one point a second: down to 10,000 ft and back up, speed and tension varying.
std::unique_ptr<Job> tripOf(std::size_t points) {
    auto job = std::make_unique<Job>();
    DepthColumns columns;
    const double start = 45000.0;
    for (std::size_t i = 0; i < points; ++i) {
        const double phase = static_cast<double>(i) / static_cast<double>(points);
        const double depth = 10000.0 * (1.0 - std::abs(2.0 * phase - 1.0));
        columns.time->append(start + static_cast<double>(i) / 86400.0);
        columns.depth->append(depth);
        columns.speed->append(60.0 + 5.0 * std::sin(static_cast<double>(i) * 0.01));
        columns.tension->append(500.0 + 0.05 * depth);
    }
    showDepthColumns(job->data, columns);
    return job;
}

// A gauge record of one point a second: pressure and temperature rising with depth and back.
std::unique_ptr<Job> gaugeRecordOf(std::size_t points) {
    auto job = std::make_unique<Job>();
    std::vector<double> times(points);
    std::vector<double> pressures(points);
    std::vector<double> temperatures(points);
    for (std::size_t i = 0; i < points; ++i) {
        const double phase = static_cast<double>(i) / static_cast<double>(points);
        times[i] = 45000.0 + static_cast<double>(i) / 86400.0;
        pressures[i] = 14.7 + 4000.0 * (1.0 - std::abs(2.0 * phase - 1.0)) +
                       std::sin(static_cast<double>(i) * 0.1);
        temperatures[i] = 20.0 + pressures[i] * 0.02;
    }
    job->data.Pressure = DataSet(makeColumn(times), makeColumn(std::move(pressures)));
    job->data.Temperature =
        DataSet(makeColumn(std::move(times)), makeColumn(std::move(temperatures)));
    return job;
}

// Shows a job of state.range(0) points and times `step` followed by a redraw.
template <class Chart, class Step>
void redrawAfter(benchmark::State& state, Step step,
                 std::unique_ptr<Job> (*jobOf)(std::size_t) = tripOf) {
    bench::offscreenApplication();
    const auto job = jobOf(static_cast<std::size_t>(state.range(0)));
    Chart chart(*job, nullptr);
    chart.resize(800, 500);
    chart.showJob();
    for (auto _ : state) {
        step(chart);
        chart.replot(QCustomPlot::rpImmediateRefresh);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RedrawBaseTimeChart(benchmark::State& state) {
    redrawAfter<BaseTimeChart>(state, [](BaseTimeChart&) {});
}

void BM_RedrawBaseDepthChart(benchmark::State& state) {
    redrawAfter<BaseDepthChart>(state, [](BaseDepthChart&) {});
}

// A zoom step of the depth chart: the curves are thinned again for the new view, then drawn.
void BM_ZoomBaseDepthChart(benchmark::State& state) {
    bool zoomedIn = false;
    redrawAfter<BaseDepthChart>(state, [&zoomedIn](BaseDepthChart& chart) {
        zoomedIn = !zoomedIn;
        chart.yAxis->setRange(zoomedIn ? QCPRange(4000.0, 6000.0) : QCPRange(0.0, 10000.0));
    });
}

void BM_RedrawPressureChart(benchmark::State& state) {
    redrawAfter<PressureChart>(
        state, [](PressureChart&) {}, gaugeRecordOf);
}

BENCHMARK(BM_RedrawBaseTimeChart)->Arg(2'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawBaseDepthChart)->Arg(2'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomBaseDepthChart)->Arg(2'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawPressureChart)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltrix
