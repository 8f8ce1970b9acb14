// veltrix-cli: the office-side operations without windows.
#include "veltrix/cli/cli_commands.h"

int main(int argc, char** argv) {
    using namespace veltrix::cli;
    // The program has no options of its own and lists its commands in this order; runProgram's
    // result becomes the process exit status, 0, 1 or 2 as the notes describe.
    const rvx::cli::Program program{
        .name = "veltrix-cli",
        .summary = "The office-side operations of Veltrix on data files, without windows.",
        .options = {},
        .commands = {infoCommand(), shiftCommand(), mergeCommand(), projectCommand(),
                     reduceCommand(), reportCommand()},
        .notes = "Exit status: 0 done, 1 a failure was reported, 2 the command line is wrong.",
    };
    return rvx::cli::runProgram(program, argc, argv);
}
