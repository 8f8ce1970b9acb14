// rvxmod-cli program and read-program: the Program page's Program Tool and Read Program.
#include <iostream>

#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/global_options.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/cli/program_grid_output.h"
#include "rvxmod/program/prg_file.h"
#include "rvxmod/program/program_tool.h"
#include "rvxmod/program/program_validation.h"

namespace rvxmod::cli {
namespace {

// Loads and validates the .prg file before connecting, so a bad file fails fast. It then connects
// without the job list, writes the program and prints the grid.
int runProgram(const rvx::cli::Invocation& invocation) {
    const auto prg = invocation.args().value("--prg");
    if (!prg || !invocation.args().words().empty()) return invocation.usageError("give --prg FILE");
    ConsoleUserPort user;
    auto grid = program::loadPrgFile(*prg);
    // Load and validation errors are shown to the user and end in failure, not a usage error,
    // since the command line itself was well formed.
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
    // Quick Connect is enough here; connect also fails when no memory module is present, after
    // showing the warning.
    if (!session.connect(globalOptionsOf(invocation.global()), true)) return kExitFailure;
    if (!program::ButtonProgramToolClick(session.toolLink(), session.toolString(),
                                         session.buffers(), grid.value(), user)) {
        return kExitFailure;
    }
    // The grid printed is the one that was handed to ButtonProgramToolClick.
    printProgramGrid(std::cout, *grid);
    return kExitOk;
}

// Connects the same way as program and prints the grid read back from the memory module; an empty
// result means the read failed.
int runReadProgram(const rvx::cli::Invocation& invocation) {
    if (!invocation.args().words().empty()) {
        return invocation.usageError("read-program takes no arguments");
    }
    ConsoleUserPort user;
    MemorySession session(user);
    if (!session.connect(globalOptionsOf(invocation.global()), true)) return kExitFailure;
    const auto grid =
        program::ButtonReadProgramClick(session.toolLink(), session.toolString(), user);
    if (!grid) return kExitFailure;
    printProgramGrid(std::cout, *grid);
    return kExitOk;
}

}  // namespace

// Builds the program command from its name, usage, summary, the single --prg option, its handler
// and its notes.
rvx::cli::Command programCommand() {
    return {"program",
            "--prg FILE",
            "write the sampling program of a .prg file into the memory module",
            {{"--prg", "FILE", "program file whose first line is \"Program\""}},
            runProgram,
            "Prints the program the tool holds afterwards, as the Program page shows it."};
}

rvx::cli::Command readProgramCommand() {
    return {"read-program",
            "",
            "print the sampling program the memory module holds",
            {},
            runReadProgram};
}

}  // namespace rvxmod::cli
