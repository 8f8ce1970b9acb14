/*
 * Connects the tool string for the info command and prints what it found: the device and baud, a
 * tab-separated table of the memory module and each tool, then the job list and memory usage. The
 * connect goes through the same memory hooks as the other commands, with buffers that start from
 * the copies on disk. A copy left by a cut-short erase is offered, and put back only when
 * --restore was given. printToolString takes the identity, cal date and firmware date from the
 * grid that UpdateToolChainGrid builds, and the other columns straight from the tool objects.
 */
#include <iostream>

#include "rvxmod/cli/answering_user_port.h"
#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/global_options.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/identity/tool_string_grid.h"
#include "rvxmod/link/connect_sequence.h"
#include "rvxmod/link/serial_device_port.h"
#include "rvxmod/memory/connect_hooks.h"
#include "rvxmod/model/cal_date_text.h"
#include "rvxmod/model/tool_identity.h"

namespace rvxmod::cli {

namespace {

void printToolString(const ConnectedToolString& toolString) {
    if (toolString.MemoryPresent) {
        const MemoryObj& memory = toolString.Memory;
        std::cout << "memory module: " << memory.Name << " "
                  << toolIdentityText(memory.Code, memory.SerialNumber) << " length "
                  << memory.ToolLength << " fw date " << dayNumberText(memory.FirmwareDate) << "\n";
    } else {
        std::cout << "memory module: none\n";
    }
    std::cout << "type\tname\tcode\tserial\tlength\tsample size\tcal date\tfw date\n";
    const identity::ToolGrid grid = identity::UpdateToolChainGrid(toolString);
    // The grid gives the memory module the first row when it is present, so tool i is read from
    // row i + 1, and from row i without a module. With a module and three tools, rows 1 to 3 are
    // used.
    const std::size_t firstToolRow = toolString.MemoryPresent ? 1 : 0;
    for (std::size_t i = 0; i < toolString.ToolChain.size(); ++i) {
        const ToolObj& tool = toolString.ToolChain[i];
        const identity::ToolGridRow& row = grid.rows[firstToolRow + i];
        std::cout << tool.ToolType << "\t" << tool.ToolName << "\t" << tool.ToolCode << "\t"
                  << row.identity << "\t" << tool.ToolLength << "\t" << tool.DataLength + 1 << "\t"
                  << row.calDate << "\t" << row.firmwareDate << "\n";
    }
}

int runInfo(const rvx::cli::Invocation& invocation) {
    if (!invocation.args().words().empty())
        return invocation.usageError("info takes only --restore");
    const GlobalOptions options = globalOptionsOf(invocation.global());
    link::SteadyClock clock;
    link::SerialDevicePort port(clock);
    link::ToolLink toolLink(port, clock);
    ConsoleUserPort console;
    // The only question of a connect: put back the blocks an interrupted erase left on disk.
    AnsweringUserPort user(console, invocation.args().has("--restore"));
    ConnectedToolString toolString;
    memory::MemoryBuffers buffers = memory::buffersWithCopiesOnDisk();
    const link::ConnectOutcome outcome =
        link::connectToolString(toolLink, toolString, user, connectOptionsFor(options),
                                memory::memoryConnectHooks(toolLink, toolString, buffers, user));
    // A failed connect returns failure without printing anything here.
    if (!outcome.connected) return kExitFailure;
    std::cout << "connected on " << outcome.device << " at " << outcome.baud << " baud\n";
    printToolString(toolString);
    printJobList(std::cout, toolString, buffers, user);
    return kExitOk;
}

}  // namespace

rvx::cli::Command infoCommand() {
    return {"info",
            "[--restore]",
            "connect and list the tool string, the jobs and the memory usage",
            {{"--restore", {}, "put back the blocks an interrupted erase left on this computer"}},
            runInfo,
            "An erase of block 0 or the cal slots keeps a copy of their group in the per-user\n"
            "data folder until it has finished; a copy left by an erase that was cut short is\n"
            "offered at the next connect, and put back with --restore."};
}

}  // namespace rvxmod::cli
