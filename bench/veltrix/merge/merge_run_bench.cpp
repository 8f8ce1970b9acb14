// Merging a 10,000 ft run at 0.1 ft (100,000 records) from 1-second data: the goal is under
// 20 ms. Writing its LAS file: the goal is under 50 ms.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/veltrix/merge/bench_job.h"
#include "veltrix/merge/las_file.h"
#include "veltrix/merge/record_loop.h"

namespace {

using veltrix::Job;

veltrix::MergeRunRequest requestFor(const Job& job) {
    veltrix::MergeRunRequest request;
    request.series = veltrix::mergeSeriesOf(job.data);
    request.selection = job.selection;
    request.depthInterval = job.depthInterval;
    return request;
}

Job mergedJob() {
    Job job = veltrix::bench::tenThousandFootJob();
    job.mergeRun = veltrix::computeMergeRun(requestFor(job))->run;
    return job;
}

// Every curve of the run, as the window shows them after "&Merge all".
veltrix::LasSource sourceFor(const Job& job) {
    return {veltrix::runCurvesFor(veltrix::mergeChartShownFor(job.data)), {}};
}

void BM_MergeTenThousandFeet(benchmark::State& state) {
    const Job job = veltrix::bench::tenThousandFootJob();
    const veltrix::MergeRunRequest request = requestFor(job);
    std::size_t records = 0;
    for (auto _ : state) {
        const auto outcome = veltrix::computeMergeRun(request);
        if (!outcome) {
            state.SkipWithError(outcome.error().message.c_str());
            return;
        }
        records = outcome->run.records.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_MergeTenThousandFeet)->Unit(benchmark::kMillisecond);

void BM_WriteLasOfTenThousandFeet(benchmark::State& state) {
    const Job job = mergedJob();
    const veltrix::LasSource source = sourceFor(job);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "veltrix_bench_merge.las";
    for (auto _ : state) {
        const rvx::Status written = veltrix::writeLasFile(path, job, source);
        if (!written) {
            state.SkipWithError(written.error().message.c_str());
            return;
        }
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteLasOfTenThousandFeet)->Unit(benchmark::kMillisecond);

// The text alone, without the file: what the formatting of 1.1 million values costs.
void BM_LasTextOfTenThousandFeet(benchmark::State& state) {
    const Job job = mergedJob();
    const veltrix::LasSource source = sourceFor(job);
    for (auto _ : state) {
        benchmark::DoNotOptimize(veltrix::lasDocument(job, source));
    }
}
BENCHMARK(BM_LasTextOfTenThousandFeet)->Unit(benchmark::kMillisecond);

}  // namespace
