// rvxmod-cli program and read-program: the Program page's Program Tool and Read Program.
#include <iostream>

#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/cli/program_grid_output.h"
#include "rvxmod/program/prg_file.h"
#include "rvxmod/program/program_tool.h"
#include "rvxmod/program/program_validation.h"

namespace rvxmod::cli {

int runProgramCommand(const GlobalOptions& options, std::span<const std::string> args) {
    if (args.size() != 2 || args[0] != "--prg") {
        std::cerr << "rvxmod-cli: usage: program --prg FILE\n";
        return kExitUsage;
    }
    ConsoleUserPort user;
    auto grid = program::loadPrgFile(args[1]);
    if (!grid) {
        user.showError(grid.error().message);
        return kExitFailure;
    }
    // A program the tool would refuse is refused before the slow connect.
    if (const rvx::Status valid = program::validateProgram(*grid); !valid) {
        user.showError(valid.error().message);
        return kExitFailure;
    }
    MemorySession session(user);
    if (!session.connect(options, true)) return kExitFailure;
    if (!program::ButtonProgramToolClick(session.toolLink(), session.toolString(),
                                         session.buffers(), grid.value(), user)) {
        return kExitFailure;
    }
    printProgramGrid(std::cout, *grid);
    return kExitOk;
}

int runReadProgramCommand(const GlobalOptions& options, std::span<const std::string> args) {
    if (!args.empty()) {
        std::cerr << "rvxmod-cli: read-program takes no arguments\n";
        return kExitUsage;
    }
    ConsoleUserPort user;
    MemorySession session(user);
    if (!session.connect(options, true)) return kExitFailure;
    const auto grid =
        program::ButtonReadProgramClick(session.toolLink(), session.toolString(), user);
    if (!grid) return kExitFailure;
    printProgramGrid(std::cout, *grid);
    return kExitOk;
}

}  // namespace rvxmod::cli
