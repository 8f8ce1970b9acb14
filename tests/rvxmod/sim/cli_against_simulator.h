#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

// For test targets that define RVXSIM_PATH and RVXMOD_CLI_PATH.
namespace rvxmod::testing {

struct CliRun {
    int status = -1;
    std::string output;  // what the command wrote to stdout
};

// Runs a shell command and collects what it writes to stdout.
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

// Starts the simulator with `simulatorArgs` on a pseudo-terminal link in `folder`, waits for the
// link, runs rvxmod-cli against it with `cliArgs` (bounded by timeout(1), so a hung connection
// fails the test instead of stalling it) and stops the simulator again.
inline CliRun runCliAgainstSimulator(const std::filesystem::path& folder,
                                     const std::string& simulatorArgs, const std::string& cliArgs) {
    const std::string link = (folder / "line").string();
    const std::string script = std::string(RVXSIM_PATH) + " --pty " + link + " " + simulatorArgs +
                               " & sim=$!; for i in $(seq 100); do [ -L " + link +
                               " ] && break; sleep 0.1; done; timeout 120 " + RVXMOD_CLI_PATH +
                               " --port " + link + " " + cliArgs +
                               "; status=$?; kill $sim; wait $sim; exit $status";
    return runShell("{ " + script + "; } 2>/dev/null");
}

}  // namespace rvxmod::testing
