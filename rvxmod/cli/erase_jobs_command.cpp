/*
 * Implements "erase-jobs". It accepts no extra words, connects to the memory module, and erases
 * every recorded job through eraseAllJobs, with --yes answering its question. It then prints the
 * job list as the module now holds it. A failed connection or erase ends with kExitFailure before
 * anything is printed.
 */
#include <iostream>

#include "rvxmod/cli/answering_user_port.h"
#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/memory/job_list.h"

namespace rvxmod::cli {
namespace {

int runEraseJobs(const rvx::cli::Invocation& invocation) {
    if (!invocation.args().words().empty()) {
        return invocation.usageError("erase-jobs takes only --yes");
    }
    ConsoleUserPort console;
    AnsweringUserPort user(console, invocation.args().has("--yes"));
    MemorySession session(user);
    if (!session.connect(globalOptionsOf(invocation.global()), false)) return kExitFailure;
    if (!memory::eraseAllJobs(session.toolLink(), session.toolString(), session.buffers(), user)
             .ok()) {
        return kExitFailure;
    }
    printJobList(std::cout, session.toolString(), session.buffers(), user);
    return kExitOk;
}

}  // namespace

rvx::cli::Command eraseJobsCommand() {
    return {"erase-jobs",
            "--yes",
            "erase every job recorded in the memory module",
            {{"--yes", {}, "answer Yes to the erase question"}},
            runEraseJobs};
}

}  // namespace rvxmod::cli
