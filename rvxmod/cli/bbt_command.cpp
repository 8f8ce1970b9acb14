/*
 * Implements the bbt command. It connects through a memory session, reads the memory module's
 * bad-block table into the session's buffers, and prints it line by line. It exits with failure
 * when no lines came back.
 */
#include <iostream>

#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/memory/bad_block_map.h"

namespace rvxmod::cli {
namespace {

int runBbt(const rvx::cli::Invocation& invocation) {
    if (!invocation.args().words().empty()) return invocation.usageError("bbt takes no arguments");
    ConsoleUserPort user;
    MemorySession session(user);
    // A failed connection ends with failure before any read.
    if (!session.connect(globalOptionsOf(invocation.global()), true)) return kExitFailure;
    const auto memo = memory::readBBTable(session.toolLink(), session.toolString(),
                                          session.buffers().badBlocks, user);
    for (const std::string& line : memo) std::cout << line << "\n";
    return memo.empty() ? kExitFailure : kExitOk;
}

}  // namespace

rvx::cli::Command bbtCommand() {
    return {"bbt", "", "show the bad-block table of the memory module", {}, runBbt};
}

}  // namespace rvxmod::cli
