#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace veltrix::testing {

struct CliRun {
    int status = -1;
    std::string out;  // stdout and stderr together
};

// Runs veltrix-cli with the arguments (a shell word list) and collects what it prints.
inline CliRun runVeltrixCli(const std::string& arguments) {
    CliRun run;
    FILE* pipe = popen((std::string(VELTRIX_CLI_PATH) + " " + arguments + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) run.out += buffer;
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace veltrix::testing
