// The report of a long merge run: building the pages of 100,000 merge records listed every 10th
// point (goal: under 1 s), and writing them as a PDF (goal: under 5 s).

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>

#include "veltrix/app/report_pdf.h"
#include "veltrix/report/report_builder.h"
#include "bench/veltrix/offscreen_application.h"

namespace veltrix {
namespace {


// A run logged down from 1,000 ft at 0.1 ft steps, a record every tenth of a second.
struct MergedJob {
    Job job;
    WellInfo wellInfo = WellInfo::withDefaultLabels();
    JobLog jobLog;
    std::vector<std::string> comments;
    GradientTable gradients;

    explicit MergedJob(std::size_t records) {
        job.locale = rvx::FormatSettings::invariant();
        // Reserving up front avoids repeated regrowth while 100,000 records are appended.
        job.mergeRun.records.reserve(records);
        const double start = 45356.5;
        for (std::size_t i = 0; i < records; ++i) {
            const double step = static_cast<double>(i);
            MergeRecord record;
            // A tenth of a second is 1/864000 of a day, so 100,000 records span about 0.116 day,
            // roughly 2.8 hours.
            record.time = start + step / 864000.0;
            // At 0.1 ft a record, 100,000 records run from 1000 to 10,999.9 ft.
            record.depth = 1000.0 + 0.1 * step;
            record.speed = 60.0 + 3.0 * std::sin(step * 0.01);
            record.tension = 800.0 + 0.02 * step;
            record.pressure = 500.0 + 0.04 * step;
            record.temperature = 80.0 + 0.0015 * step;
            job.mergeRun.records.push_back(record);
        }
    }

    ReportBuild build() const {
        ReportOptions options;
        options.set(ReportOption::MergeData, true);
        // Listing every 10th merge record gives 10,000 listed rows from 100,000 records.
        options.setEvery(DataReport::Merge, 10);
        return buildReport({job, wellInfo, jobLog, comments, gradients, options, {}, false, {},
                            std::nullopt, "Veltrix 1.89", std::nullopt});
    }
};

void BM_BuildReportPages(benchmark::State& state) {
    const MergedJob merged(static_cast<std::size_t>(state.range(0)));
    std::size_t pages = 0;
    for (auto _ : state) {
        // The whole report is rebuilt on each iteration. pages keeps the count from the last one.
        const ReportBuild build = merged.build();
        pages = build.document.pages.size();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = static_cast<double>(pages);
}

void BM_WriteReportPdf(benchmark::State& state) {
    // Creates the Qt application before any drawing, on the offscreen platform so no display is
    // needed.
    bench::offscreenApplication();
    const MergedJob merged(static_cast<std::size_t>(state.range(0)));
    // The pages are built once, outside the loop, so only the PDF writing is timed.
    const ReportBuild build = merged.build();
    // The temporary folder, with the PDF inside it, is removed when the folder object goes out of
    // scope.
    const QTemporaryDir folder;
    const std::filesystem::path path = folder.filePath(QStringLiteral("report.pdf")).toStdString();
    ReportPictures pictures;
    for (auto _ : state) {
        const rvx::Status written = writeReportPdf(path, build.document, pictures);
        if (!written) state.SkipWithError(written.error().message.c_str());
    }
    state.counters["pages"] = static_cast<double>(build.document.pages.size());
}

BENCHMARK(BM_BuildReportPages)->Arg(100'000)->Unit(benchmark::kMillisecond);
// Iterations(3) fixes the run at three PDF writes instead of letting the library choose the count.
BENCHMARK(BM_WriteReportPdf)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace veltrix
