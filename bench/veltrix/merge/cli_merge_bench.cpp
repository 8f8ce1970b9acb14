// `veltrix-cli merge` as a whole process on the 10,000 ft run: reading a depth file and an RVX
// file of 1-second data, merging 100,000 records at 0.1 ft and writing the LAS file. The goal is
// under 0.3 s.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "bench/veltrix/merge/bench_job.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using veltrix::bench::kFeetPerSecond;
using veltrix::bench::kRunSeconds;

// The depth file and the RVX file of the run, in a folder removed at exit.
class RunFiles {
public:
    RunFiles() : folder_(fs::temp_directory_path() / "veltrix_bench_cli_merge") {
        fs::create_directories(folder_);
        writeDepthFile();
        writeRvxFile();
    }
    ~RunFiles() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;

    fs::path depth() const { return folder_ / "run.dep"; }
    fs::path rvx() const { return folder_ / "run.rvx"; }
    fs::path las() const { return folder_ / "run.las"; }

private:
    void writeDepthFile() const {
        std::ofstream out(depth(), std::ios::binary);
        out << "QZ depth record\r\nStart Time: 2023/03/15 00:00:00\r\nWell: bench\r\n\r\n\r\n"
               "(secs) (ft)\r\n";
        char line[64];
        for (int s = 0; s <= kRunSeconds; ++s) {
            const int length =
                std::snprintf(line, sizeof line, "%d %.3f\r\n", s, 100.0 + kFeetPerSecond * s);
            out.write(line, length);
        }
    }

    // A sample a second from a minute before the depth record to a minute after it.
    void writeRvxFile() const {
        std::ofstream out(rvx(), std::ios::binary);
        out << "Start of job : 2023/03/14 23:59:00\r\nName of File : run.rvx\r\n"
               "Memory Serial Number: RL00042\r\nNull Value : -999.25\r\n\r\n"
               "Time     Pressure      Temperature      Collars      RTD_Temperature      "
               "Revolutions\r\n"
               "(Hours)      (psiA)          (DegC)          (Collars)      (DegC)          "
               "(Revs/Sec)\r\n";
        char line[160];
        for (int s = 1; s <= kRunSeconds + 120; ++s) {
            const double depth = 100.0 + kFeetPerSecond * (s - 60);
            const int length = std::snprintf(
                line, sizeof line, "%.5f     %.3f     %.3f     %d     %.3f     %.2f     \r\n",
                s / 3600.0, 14.7 + 0.44 * depth, 20.0 + 0.01 * depth, (s % 20 == 0) ? 300 : 0,
                21.0 + 0.01 * depth, 2.5);
            out.write(line, length);
        }
    }

    fs::path folder_;
};

const RunFiles& runFiles() {
    static const RunFiles files;
    return files;
}

// Runs the program with the arguments and answers its exit status.
int runProcess(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_CliMergeTenThousandFeet(benchmark::State& state) {
    const RunFiles& files = runFiles();
    const std::vector<std::string> command{VELTRIX_CLI_PATH,
                                           "merge",
                                           "--depth",
                                           files.depth().string(),
                                           "--rvx",
                                           files.rvx().string(),
                                           "--run",
                                           "0:" + std::to_string(kRunSeconds),
                                           "--pseudo-density",
                                           "--las",
                                           files.las().string()};
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        if (runProcess(command) != 0) {
            state.SkipWithError("veltrix-cli merge failed");
            return;
        }
    }
    // The processor time of the program itself, which a busy machine does not stretch.
    state.counters["process_cpu_ms"] = benchmark::Counter((childCpuSeconds() - cpuBefore) * 1000.0,
                                                          benchmark::Counter::kAvgIterations);
    state.counters["las_bytes"] = static_cast<double>(fs::file_size(files.las()));
}
BENCHMARK(BM_CliMergeTenThousandFeet)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
