/*
 * Implements "format". It connects to the memory module, asks confirmFormat (which --yes answers),
 * and only then runs startFormat, printing one line per chip and sector through the view's first
 * callback. A refused question or a failed connection ends with kExitFailure before startFormat is
 * reached.
 */
#include <iostream>

#include "rvxmod/cli/answering_user_port.h"
#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/memory/format_tool.h"

namespace rvxmod::cli {
namespace {

int runFormat(const rvx::cli::Invocation& invocation) {
    if (!invocation.args().words().empty()) return invocation.usageError("format takes only --yes");
    ConsoleUserPort console;
    AnsweringUserPort user(console, invocation.args().has("--yes"));
    MemorySession session(user);
    if (!session.connect(globalOptionsOf(invocation.global()), true)) return kExitFailure;
    if (!memory::confirmFormat(session.toolString(), user)) return kExitFailure;
    // std::endl flushes each line, so progress shows while the format is still running; the view's
    // second member is left empty.
    const memory::FormatView view{[](int chip, int sector) {
                                      std::cout << "formatting chip " << chip << " sector "
                                                << sector << std::endl;
                                  },
                                  {}};
    return memory::startFormat(session.toolLink(), session.toolString(),
                               session.buffers().badBlocks, user, view)
                   .ok()
               ? kExitOk
               : kExitFailure;
}

}  // namespace

rvx::cli::Command formatCommand() {
    return {"format",
            "--yes",
            "format the whole memory, cal files and jobs included",
            {{"--yes", {}, "answer Yes to the format question"}},
            runFormat};
}

}  // namespace rvxmod::cli
