// A whole download through the in-process simulator at 230400 baud, against the time the blocks
// alone take to cross the line. The simulator's virtual clock gives the line time; the benchmark's
// own time is what the program spends beside the line (decoding, converting, writing).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "rvxmod/download/download_engine.h"
#include "rvxmod/download/tool_memory_cal_source.h"
#include "rvxmod/memory/job_list.h"
#include "rvxmod/memory/memory_size.h"
#include "rvxmod/model/memory_geometry.h"
#include "rvxmod/model/tool_types.h"
#include "rvxmod/sim/job_recorder.h"
#include "rvxmod/sim/simulator_port.h"
#include "tests/support/scripted_user_port.h"

namespace rvxmod {
namespace {

constexpr int kJobBlocks = 240;
constexpr double kBitsPerByte = 10.0;  // start bit, 8 data bits, stop bit

// The demo tool string with one long job recorded, connected and scanned on virtual time.
struct SimulatedDownload {
    SimulatedDownload() : port(simulator, clock), link(port, clock) {
        (void)port.open("sim");
        (void)port.setBaud(link::kUserBaud);
        const std::vector<sim::RecordedTool> tools{{kRarodIdirura, 201}, {kCCL, 310}, {kRTD, 77}};
        int recordBytes = geometry::kRecordTrailerBytes;
        for (const sim::RecordedTool& tool : tools)
            recordBytes += toolTypeInfo(tool.type).jobSampleBytes;
        const int samples =
            kJobBlocks * (geometry::kBlockSize - geometry::kHeaderLineSize) / recordBytes;
        sim::JobRecorder(simulator.flash()).record({{{tools, samples}}, 10, 10});
        toolString.MemoryPresent = true;
        toolString.Memory.Chips[0] = memory::chipInfoOf(64);
        (void)memory::updateMemoryInfo(link, toolString, buffers, user);
    }

    sim::ToolStringSimulator simulator{sim::demoScenario()};
    link::VirtualClock clock;
    sim::SimulatorPort port;
    link::ToolLink link;
    ConnectedToolString toolString;
    memory::MemoryBuffers buffers;
    rvx::testing::ScriptedUserPort user;
};

// Downloads the job into a file of the folder, on the line's virtual clock.
class JobDownloads {
public:
    explicit JobDownloads(SimulatedDownload& line)
        : line_(line),
          folder_(std::filesystem::temp_directory_path() / "rvx_engine_bench"),
          calFiles_(line.link, line.toolString.Memory),
          session_{line.link, line.toolString, line.buffers.badBlocks,
                   calFiles_, line.user,       start_} {
        std::filesystem::create_directories(folder_);
        settings_.calibration.startupDirectory = folder_;
    }
    ~JobDownloads() { std::filesystem::remove_all(folder_); }
    JobDownloads(const JobDownloads&) = delete;
    JobDownloads& operator=(const JobDownloads&) = delete;

    // The line time of one download of the job; a job that did not complete is an error.
    link::Millis lineTime(benchmark::State& state) {
        line_.user.events.clear();
        line_.user.paths = {(folder_ / "job.rvx").string()};
        const link::Millis before = line_.clock.now();
        const DownloadSummary summary =
            buttonDownloadClick(session_, settings_, {false, 0, folder_});
        if (summary.jobs.empty() || !summary.jobs[0].complete) state.SkipWithError("job cut short");
        return line_.clock.now() - before;
    }

private:
    SimulatedDownload& line_;
    std::filesystem::path folder_;
    DownloadSettings settings_;
    rvx::DateTime start_ = 46000.0;
    ToolMemoryCalSource calFiles_;
    DownloadSession session_;
};

void BM_DownloadAt230400Baud(benchmark::State& state) {
    SimulatedDownload line;
    JobDownloads downloads(line);
    link::Millis lineTime{0};
    int blocks = 0;
    for (auto _ : state) {
        lineTime += downloads.lineTime(state);
        blocks += line.toolString.Memory.Jobs[0].BlockCount;
    }
    const double transferSeconds = blocks * geometry::kBlockSize * kBitsPerByte / link::kUserBaud;
    const double downloadSeconds = std::chrono::duration<double>(lineTime).count();
    state.counters["line_s_per_job"] = downloadSeconds / static_cast<double>(state.iterations());
    state.counters["transfer_s_per_job"] =
        transferSeconds / static_cast<double>(state.iterations());
    state.counters["overhead_pct"] = (downloadSeconds / transferSeconds - 1.0) * 100.0;
}
BENCHMARK(BM_DownloadAt230400Baud)->Unit(benchmark::kMillisecond);

// The same job over a line that corrupts the given per mille of the answers (a wrong check byte),
// against the clean line: vs_clean is the faulty line time over the clean one (goal: 1.2 at 2 %).
void BM_DownloadWithCorruptAnswers(benchmark::State& state) {
    SimulatedDownload line;
    JobDownloads downloads(line);
    link::Millis clean{0};
    link::Millis faulty{0};
    unsigned seed = 0;
    for (auto _ : state) {
        line.simulator.setFaults({});
        clean += downloads.lineTime(state);
        line.simulator.setFaults(
            {.corrupt = static_cast<double>(state.range(0)) / 1000.0, .seed = ++seed});
        faulty += downloads.lineTime(state);
    }
    state.counters["vs_clean"] = std::chrono::duration<double>(faulty).count() /
                                 std::chrono::duration<double>(clean).count();
}
BENCHMARK(BM_DownloadWithCorruptAnswers)
    ->Arg(20)
    ->Arg(143)  // one answer in seven
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rvxmod
