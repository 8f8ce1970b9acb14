// Reading a one-million-line RVX data file as our download writes it: the goal is under half a
// second and under 40 bytes of memory per point kept (counter "column_bytes_per_point" for what
// the job keeps; "peak_bytes_per_point" adds the whole-file buffer held while parsing). Both time
// columns our download writes are measured: elapsed hours and real time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "common/date_format.h"
#include "veltrix/readers/gauge_file_reader.h"

namespace {

constexpr int kLines = 1'000'000;
constexpr double kJobStart = 46095.375;  // 2026/03/14 09:00:00

// One sample a second from a Piezo, CCL, RTD and spinner with an extra RTD column; every tenth
// line lacks its gauge temperature. Removed at exit.
class GeneratedRvxFile {
public:
    explicit GeneratedRvxFile(bool realTime)
        : path_(std::filesystem::temp_directory_path() /
                (realTime ? "veltrix_bench_1M_real_time.rvx" : "veltrix_bench_1M_hours.rvx")) {
        std::ofstream out(path_, std::ios::binary);
        out << "Start of job : 2026/03/14 09:00:00\r\nName of File : bench.rvx\r\n"
               "Memory Serial Number: RL00042\r\nNull Value : -999.25\r\n\r\n"
               "Time     PiezoRZ00123_Pressure   PiezoRZ00123_Temperature   CCLRC00007_Collars   "
               "RTDRR00005_RTD_Temperature   SpinnerRS00042_Revolutions   "
               "RTDRR00006_RTD_Temperature\r\n"
            << (realTime ? "(Real-Time)" : "(Hours)")
            << "      (psiA)          (DegC)          (Collars)      (DegC)          (Revs/Sec)"
               "       (DegC)     \r\n";
        char line[256];
        for (int i = 0; i < kLines; ++i) {
            const std::string time =
                realTime ? rvx::formatDateTime("yyyy/mm/dd hh:nn:ss:zzz", kJobStart + i / 86400.0)
                         : std::to_string(i / 3600.0).substr(0, 7);
            const double pressure = 1000.0 + i * 0.013;
            const int length =
                i % 10 == 9
                    ? std::snprintf(line, sizeof line,
                                    "%s     %.3f     -999.25     %d     %.3f     %.2f     %.3f     "
                                    "\r\n",
                                    time.c_str(), pressure, i % 50, 80.0 + i * 1e-4, 1.5,
                                    81.0 + i * 1e-4)
                    : std::snprintf(line, sizeof line,
                                    "%s     %.3f     %.3f     %d     %.3f     %.2f     %.3f     "
                                    "\r\n",
                                    time.c_str(), pressure, 25.0 + i * 1e-5, i % 50,
                                    80.0 + i * 1e-4, 1.5, 81.0 + i * 1e-4);
            out.write(line, length);
        }
    }
    ~GeneratedRvxFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    GeneratedRvxFile(const GeneratedRvxFile&) = delete;
    GeneratedRvxFile& operator=(const GeneratedRvxFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& generatedRvxFile(bool realTime) {
    static const GeneratedRvxFile hours(false);
    static const GeneratedRvxFile calendar(true);
    return realTime ? calendar.path() : hours.path();
}

// What the job keeps: the room of every column, used or not.
std::size_t columnBytes(const veltrix::GaugeFileRead& read) {
    std::size_t bytes = 0;
    for (const veltrix::NamedDataSet& set : veltrix::filledDataSets(read)) {
        bytes += (set.set->xColumn()->capacity() + set.set->yColumn()->capacity()) * sizeof(double);
    }
    return bytes;
}

std::size_t pointsOf(const veltrix::GaugeFileRead& read) {
    std::size_t points = 0;
    for (const veltrix::NamedDataSet& set : veltrix::filledDataSets(read))
        points += set.set->size();
    return points;
}

void BM_ReadMillionLineRvxFile(benchmark::State& state) {
    const std::filesystem::path& path = generatedRvxFile(state.range(0) != 0);
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(path));
    const veltrix::GaugeReadContext context;
    std::size_t points = 0;
    double bytes = 0;
    for (auto _ : state) {
        rvx::Result<veltrix::GaugeFileRead> read =
            veltrix::readGaugeFile(veltrix::DataKind::Rvx, path, context);
        if (!read || read->stop) {
            state.SkipWithError("the generated file did not read");
            return;
        }
        points = pointsOf(*read);
        bytes = static_cast<double>(columnBytes(*read));
        benchmark::DoNotOptimize(read);
    }
    state.counters["points"] = static_cast<double>(points);
    state.counters["column_bytes_per_point"] = bytes / static_cast<double>(points);
    state.counters["peak_bytes_per_point"] = (bytes + fileBytes) / static_cast<double>(points);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points));
}
BENCHMARK(BM_ReadMillionLineRvxFile)
    ->ArgName("real_time")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
