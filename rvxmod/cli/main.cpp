// rvxmod-cli: the tool-side operations without windows.
#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/global_options.h"

int main(int argc, char** argv) {
    using namespace rvxmod::cli;
    // Each command is built by its own factory and listed here; a factory left out of this list is
    // not offered. The global options are shared by all of them.
    const rvx::cli::Program program{
        .name = "rvxmod-cli",
        .summary = "The tool-side operations of RVXModular on a serial line, without windows.",
        .options = globalOptionList(),
        .commands = {infoCommand(), downloadCommand(), convertCommand(), bbtCommand(),
                     formatCommand(), eraseJobsCommand(), readBlockCommand(), readLineCommand(),
                     calsCommand(), programCommand(), readProgramCommand(), batteryCommand(),
                     sampleCommand()},
        .notes = "Exit status: 0 done, 1 a failure was reported, 2 the command line is wrong.",
    };
    // Whatever runProgram returns becomes the process exit status.
    return rvx::cli::runProgram(program, argc, argv);
}
