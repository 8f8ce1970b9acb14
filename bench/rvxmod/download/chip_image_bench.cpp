/*
 * Benchmarks turning one full chip image of recorded blocks into a job data file, under raw
 * counts, linear conversion, coefficient calibration and a real-time time column. chipImage builds
 * the block image from synthetic 21-byte records. downloadChip feeds that image sector by sector
 * through a fresh JobDownload on each iteration: startSector, then decodeBlock for every block of
 * the sector, then finishSector. The four BM_ functions differ only in the tool string, download
 * mode, converter and time column they pass.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "rvxmod/calibration/coef_obj.h"
#include "rvxmod/calibration/temp_cal.h"
#include "rvxmod/download/calibrated_converter.h"
#include "rvxmod/download/job_download.h"
#include "rvxmod/model/tool_types.h"
#include "tests/rvxmod/download/linear_converter.h"
#include "tests/rvxmod/download/recorded_blocks.h"
#include "tests/support/scripted_user_port.h"

namespace rvxmod {
namespace {

using testing::Bytes;

constexpr std::size_t kSectors = 4;  // a 64-megabit chip: 4 sectors of 256 blocks of 8192 bytes
// With 256 blocks per sector, this is 1024 blocks.
constexpr std::size_t kBlocks = kSectors * geometry::kBlocksPerSector;

// Piezo, CCL, RTD and Spinner sampled every second: 21-byte records, 387 per block.
TToolChain toolString() {
    return {makeJobTool(kPiezo, 123), makeJobTool(kCCL, 7), makeJobTool(kRTD, 5),
            makeJobTool(kSpinner, 42)};
}

// The same string with calibrations of realistic size: 4th-order coefficient tables for the
// Piezo and a 21-point RTD table.
TToolChain calibratedToolString() {
    TToolChain tools = toolString();
    CoefObj table;
    table.orderX = 4;
    table.orderY = 4;
    // An order of 4 in X and in Y needs (4+1)×(4+1) = 25 coefficients. They run 1, 1/2, 1/3 ...
    // 1/25, so no term is zero.
    for (std::size_t i = 0; i < 25; ++i) table.coefficients[i] = 1.0 / static_cast<double>(i + 1);
    // Pressure and temperature each get their own shared object holding the same table values.
    tools[0].PressureCoef = std::make_shared<const CoefObj>(table);
    tools[0].TemperatureCoef = std::make_shared<const CoefObj>(table);
    TdatFile rtd;
    // 21 points from 0 to 200 in steps of 10, paired with 1000 to 3000 in steps of 100.
    for (int i = 0; i <= 20; ++i) rtd.points.push_back({i * 10.0, 1000.0 + i * 100.0});
    auto temperature = std::make_shared<TTempCal>();
    temperature->setTable(rtd);
    // Index 2 is the RTD in toolString's order, just as index 0 is the Piezo.
    tools[2].TemperatureCal = std::move(temperature);
    return tools;
}

std::vector<Bytes> chipImage() {
    Bytes stream;
    std::uint32_t tenths = 10;
    // Records are appended until the stream covers every block's payload (the block size less its
    // header line), so the last record may run past the image.
    while (stream.size() < kBlocks * (geometry::kBlockSize - geometry::kHeaderLineSize)) {
        // Record k (counting from 0) carries time 10×(k+1) cast to 16 bits, so only the low part
        // survives once the time passes 65535. The modulo terms keep each group's values varying
        // but bounded.
        const Bytes r =
            testing::record(static_cast<std::uint16_t>(tenths),
                            {testing::piezoGroup(100000 + tenths % 5000, 25000 + tenths % 700),
                             testing::cclGroup(tenths % 97), testing::rtdGroup(2000 + tenths % 300),
                             testing::spinnerGroup(static_cast<std::uint16_t>(tenths % 240))});
        stream.insert(stream.end(), r.begin(), r.end());
        tenths += 10;
    }
    std::vector<Bytes> blocks = testing::blocksOf(stream, 0);
    // Drops any block formed only from the last record's overflow, leaving exactly kBlocks blocks.
    blocks.resize(kBlocks);
    // Each block's time word carries the high part of its first record's time.
    std::uint32_t recordsBefore = 0;
    for (Bytes& block : blocks) {
        // Record k has time 10×(k+1), so block 0 starts at 10. At 387 records a block, block 1
        // starts at (387+1)×10 = 3880.
        const std::uint32_t firstTime = (recordsBefore + 1) * 10;
        // Bytes 1 and 2 take bits 24–31 and 16–23 of the time, the part the records' 16-bit time
        // fields cannot hold.
        block[1] = static_cast<std::uint8_t>(firstTime >> 24);
        block[2] = static_cast<std::uint8_t>(firstTime >> 16);
        // Whole records per block payload, truncated by integer division.
        recordsBefore += (geometry::kBlockSize - geometry::kHeaderLineSize) / 21;
    }
    return blocks;
}

// Decodes every block of the chip image and appends each sector to the job's file.
void downloadChip(benchmark::State& state, const TToolChain& tools, DownloadMode downloadMode,
                  const SampleConverter& converter, TimeColumn time = TimeColumn::Hours) {
    // The image is built before the timing loop, so its cost is outside the measured time.
    const std::vector<Bytes> image = chipImage();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "rvx_download_bench.rvx";
    MemoryObj memory;
    memory.Code = "RL";
    memory.SerialNumber = 42;
    const RvxOutputOptions options{.time = time, .pressureUnitItem = 3, .temperatureUnit = 1};
    rvx::testing::ScriptedUserPort user;
    const RvxFileContext context{memory, options, converter, user};
    const std::array<int, 4> headerOrder{0, 1, 2, 3};

    std::int64_t samplesWritten = 0;
    for (auto _ : state) {
        // A new job and JobDownload on each iteration, so each JobSampleCount counts only that
        // iteration's download.
        jobObj job;
        job.Tools = tools;
        job.RecordSize = 21;
        job.DownloadMode = downloadMode;
        JobDownload download(path, job, context);
        for (std::size_t sector = 0; sector < kSectors; ++sector) {
            download.startSector();
            for (std::size_t block = 0; block < geometry::kBlocksPerSector; ++block)
                download.decodeBlock(image[sector * geometry::kBlocksPerSector + block],
                                     headerOrder);
            // The flag is true only for the fourth and last sector.
            if (!download.finishSector(sector + 1 == kSectors))
                state.SkipWithError("the data file could not be written");
        }
        // Summed over all iterations, so SetItemsProcessed reports samples per second.
        samplesWritten += job.JobSampleCount;
    }
    state.SetItemsProcessed(samplesWritten);
    // The size is that of the file left by the last iteration, read before the file is removed.
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
}

void BM_DownloadChipRawCounts(benchmark::State& state) {
    downloadChip(state, toolString(), DownloadMode::RawCounts, testing::LinearConverter{});
}
void BM_DownloadChipRealValuesLinear(benchmark::State& state) {
    downloadChip(state, toolString(), DownloadMode::RealValues, testing::LinearConverter{});
}
void BM_DownloadChipRealValuesCoefficients(benchmark::State& state) {
    downloadChip(state, calibratedToolString(), DownloadMode::RealValues,
                 CalibratedConverter(CalculationMethod::Coefficients));
}
void BM_DownloadChipRealValuesRealTime(benchmark::State& state) {
    downloadChip(state, calibratedToolString(), DownloadMode::RealValues,
                 CalibratedConverter(CalculationMethod::Coefficients), TimeColumn::RealTime);
}

BENCHMARK(BM_DownloadChipRawCounts)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DownloadChipRealValuesLinear)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DownloadChipRealValuesCoefficients)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DownloadChipRealValuesRealTime)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace rvxmod
