#pragma once

// The built simulator and command-line program run against each other over a pseudo-terminal.
// The including test target defines RVXSIM_PATH and RVXMOD_CLI_PATH.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace rvxmod::testing {

// A link name of its own in the temp folder for each test and process.
inline std::filesystem::path uniqueLink(const std::string& tag) {
    return std::filesystem::temp_directory_path() /
           ("rvxsim_" + std::to_string(getpid()) + "_" + tag);
}

// The simulator as a child process, stopped and reaped on every path.
class SimulatorProcess {
public:
    SimulatorProcess(const std::filesystem::path& link, std::vector<std::string> options = {}) {
        std::vector<std::string> words{RVXSIM_PATH, "--pty", link.string()};
        words.insert(words.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, RVXSIM_PATH, nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    }
    ~SimulatorProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Stops the simulator and returns its exit status.
    int stop() {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
};

// True once the simulator has made its link, waiting up to five seconds.
inline bool appears(const std::filesystem::path& link) {
    for (int i = 0; i < 100 && !std::filesystem::is_symlink(link); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::filesystem::is_symlink(link);
}

struct CliRun {
    int status = -1;
    std::string output;
};

// Runs a shell command and collects what it prints.
inline CliRun runShell(const std::string& command) {
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The per-user data folder of the programs a test runs: the copies an erase keeps on disk stay
// out of the home folder and out of other test runs on the same machine.
inline std::filesystem::path testDataHome() {
    return std::filesystem::temp_directory_path() /
           ("rvxmod_data_" + std::to_string(getpid()));
}

// rvxmod-cli with the arguments, bounded by timeout(1) so a hung connection fails the test
// instead of stalling it.
inline CliRun runCli(const std::string& arguments) {
    return runShell("XDG_DATA_HOME='" + testDataHome().string() + "' timeout 90 " +
                    RVXMOD_CLI_PATH + " " + arguments + " 2>&1");
}

}  // namespace rvxmod::testing
