/*
 * Builds the Tool Info job grid and the Job Info cells from memory.Jobs, and runs the memory
 * refresh and the Erase All Jobs command over the tool link. updateMemoryInfo reads the chip sizes
 * first, then offers saved erase groups, reads the bad-block table and, unless Quick Connect is
 * on, scans the jobs. eraseAllJobs calls updateMemoryInfo once erasing stops, so the grids follow
 * the erased memory. Step failures pass through shown, which displays the message and hands the
 * status on unchanged. The MemoryBuffers passed in carry the limits, bad blocks, backup and usage
 * percent between these commands.
 */
#include "rvxmod/memory/job_list.h"

#include "common/text_catalogue.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/memory/job_scan.h"
#include "rvxmod/memory/memory_map.h"
#include "rvxmod/memory/memory_messages.h"
#include "rvxmod/memory/saved_group_restore.h"
#include "rvxmod/shell/status_texts.h"

namespace rvxmod::memory {

namespace {

constexpr int kMinimumRows = 6;

std::string text(const char* english) {
    return rvx::trText("ToolInfo", english);
}

// Shows a step's failure and hands it on.
rvx::Status shown(rvx::Status outcome, rvx::UserPort& user) {
    if (!outcome) user.showError(outcome.error().message);
    return outcome;
}

}  // namespace

JobGrid jobGridOf(const MemoryObj& memory, rvx::UserPort& user) {
    JobGrid grid;
    // Fewer than 7 jobs still get kMinimumRows rows: JobCount 3 gives 6 rows, JobCount 9 gives 9.
    grid.rowCount = memory.JobCount < 7 ? kMinimumRows : memory.JobCount;
    if (memory.Jobs.empty()) {
        grid.rows.push_back({text("None"), {}});
        return grid;
    }
    for (std::size_t i = 0; i < memory.Jobs.size(); ++i) {
        const jobObj& job = memory.Jobs[i];
        // A job with no record size (its header listed no tools) or marked Corrupt has no usable
        // sample count, so its row shows N/A.
        const bool unreadable = job.RecordSize == 0 || job.Corrupt;
        grid.rows.push_back(
            {std::to_string(i + 1),
             unreadable ? text("N/A") : std::to_string(job.RecordsPerBlock * job.BlockCount)});
        // The error is shown again every time the grid is built, once for each corrupt job.
        if (job.Corrupt) {
            user.showError(text("Job ") + std::to_string(i + 1) +
                           text(" is corrupt. Cannot display job."));
        }
    }
    return grid;
}

rvx::Status updateMemoryInfo(link::ToolLink& link, ConnectedToolString& toolString,
                             MemoryBuffers& buffers, rvx::UserPort& user) {
    // Reset before anything else, so a tool without a module, a failed step or a Quick Connect
    // refresh all leave usage at 0.
    buffers.usagePercent = 0;
    if (!toolString.MemoryPresent) return rvx::ok();
    MemoryObj& memory = toolString.Memory;
    // Without the chip sizes nothing else can be read: the connect has failed.
    const auto limits = queryMemModule_Size(link, memory);
    if (!limits) return shown(limits.error(), user);
    buffers.limits = *limits;
    buffers.backup.setMemorySerial(memory.SerialNumber);
    if (const auto& copies = buffers.backup.savedCopies()) {
        // Before anything is read: a group put back may hold the bad-block table. Every failure
        // has been shown, and the copy stays for the next connect.
        (void)offerSavedGroups(link, memory.SerialNumber, *copies, user);
    }
    (void)shown(getBBT(link, memory, buffers.badBlocks), user);
    // With Quick Connect the refresh succeeds here, with usagePercent still 0 and memory.Jobs not
    // rescanned.
    if (toolString.QuickConnect) return rvx::ok();
    user.setStatus(statusText(StatusText::ReadingJobData));
    const auto usage = queryMemModule_Jobs(link, memory, buffers.badBlocks, user);
    user.setStatus("");
    // The scan's own message is replaced by the communications text; only its error kind is kept.
    if (!usage) return shown(rvx::fail(usage.error().kind, communicationsError()), user);
    buffers.usagePercent = *usage;
    return rvx::ok();
}

rvx::Status eraseAllJobs(link::ToolLink& link, ConnectedToolString& toolString,
                         MemoryBuffers& buffers, rvx::UserPort& user) {
    if (!toolString.MemoryPresent) {
        const std::string warning =
            text("There is no memory module present, cannot erase all jobs.");
        user.showWarning(warning);
        return rvx::fail(rvx::ErrorKind::Refused, warning);
    }
    if (!user.askYesCancel(text(
            "You are about to erase ALL jobs in memory. Are you sure you wish to continue?"))) {
        return rvx::fail(rvx::ErrorKind::Refused, {});
    }
    const rvx::CommandsDisabled busy(user);
    user.setStatus(statusText(StatusText::ErasingJobs));
    const MemoryObj& memory = toolString.Memory;
    // The progress total is kSectorSlots times chip 0's sectors times chip 0's blocks per sector;
    // step advances once for every visited block, skipped ones included.
    const int total = kSectorSlots * memory.Chips[0].sectors * memory.Chips[0].blocksPerSector;
    int step = 0;
    rvx::Status erased = rvx::ok();
    // The first failed erase makes erased false: the break leaves the block loop and the sector
    // and chip loop conditions end the rest.
    for (int chip = 0; chip < geometry::kMaxChips && erased; ++chip) {
        const ChipInfo& info = memory.Chips[static_cast<std::size_t>(chip)];
        for (int sector = 0; sector < info.sectors && erased; ++sector) {
            for (int block = 0; block < info.blocksPerSector; ++block) {
                user.setProgress(++step, total);
                // Only the first block of each erase group is sent: with a group size of 8, blocks
                // 0, 8, 16 and so on are sent and the others only move the progress bar. Reserved
                // blocks are never sent.
                if (block % kEraseGroupBlocks != 0 || isReservedBlock(chip, sector, block)) {
                    continue;
                }
                if (auto sent = link::send_EraseBlocks(link, {chip, sector, block, 0}); !sent) {
                    erased = shown(
                        rvx::fail(sent.error().kind,
                                  text("Error while erasing - Some data may have been lost.")),
                        user);
                    break;
                }
            }
        }
    }
    // The rescan runs even after a failed erase, so the grids show what is left; usagePercent is
    // then set back to 0 whatever the scan found.
    const rvx::Status refreshed = updateMemoryInfo(link, toolString, buffers, user);
    buffers.usagePercent = 0;
    user.setStatus("");
    // An erase failure decides the result over the rescan's; otherwise the rescan's outcome is
    // returned.
    return erased ? refreshed : erased;
}

void quickConnectTicked(rvx::UserPort& user) {
    user.showWarning(
        text("You have turned Quick Connect on. The software will NOT display any jobs. You "
             "cannot read from memory or download jobs with Quick Connect selected."));
}

bool memoryReadable(const ConnectedToolString& toolString, rvx::UserPort& user) {
    // Quick Connect is checked before the module, so with both conditions only the Quick Connect
    // warning appears.
    if (toolString.QuickConnect) {
        quickConnectTicked(user);
        return false;
    }
    if (!toolString.MemoryPresent) {
        user.showWarning(text("There is no memory module present, cannot perform this action."));
        return false;
    }
    return true;
}

std::array<std::array<std::string, 3>, 4> jobInfoCells(const jobObj& job, std::size_t jobIndex) {
    // jobIndex is zero-based and shown plus one; column 1 holds the start position and column 2
    // the end.
    return {{{text("Job ") + std::to_string(jobIndex + 1), text("Start"), text("End")},
             {text(" Chip: "), std::to_string(job.StartChip), std::to_string(job.EndChip)},
             {text(" Sector: "), std::to_string(job.StartSector), std::to_string(job.EndSector)},
             {text(" Block:"), std::to_string(job.StartBlock), std::to_string(job.EndBlock)}}};
}

}  // namespace rvxmod::memory
