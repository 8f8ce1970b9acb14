/*
 * Walks one job's range of memory blocks sector by sector, reading each block through the tool
 * chain update, decoding it and appending each sector to the job's data file. jobSectors turns the
 * job's chip, sector and block bounds into per-sector spans. jobBlockCount sizes the progress from
 * the same spans, and downloadJob drives the read loop and reports how it ended. A JobDownload is
 * opened on the file before reading, and the current sector is finished after its blocks, also
 * when the walk stops early.
 */
#include "rvxmod/download/job_block_walk.h"

#include "rvxmod/download/job_download.h"
#include "rvxmod/memory/job_tool_chain.h"
#include "rvxmod/memory/memory_map.h"
#include "rvxmod/memory/memory_size.h"
#include "rvxmod/model/memory_geometry.h"

namespace rvxmod {
namespace {

using memory::isLastBlockOfChip;

// Bad and reserved blocks hold no job data; the last block of a chip is left out of the count too.
bool isSkipped(const JobWalkContext& context, int chip, int sector, int block) {
    return context.badBlocks.isBad(chip, sector, block) ||
           memory::isReservedBlock(chip, sector, block);
}

}  // namespace

std::vector<SectorSpan> jobSectors(const MemoryObj& memory, const jobObj& job) {
    std::vector<SectorSpan> spans;
    // Chips at or past kMaxChips are never visited, and a chip with no sectors gives no spans.
    // Example: a job from chip 0 sector 3 block 5 to chip 1 sector 0 block 2, on chips of 4
    // sectors of 8 blocks, gives spans (0, 3, 5..7) and then (1, 0, 0..2).
    for (int chip = job.StartChip; chip <= job.EndChip && chip < geometry::kMaxChips; ++chip) {
        const ChipInfo& info = memory.Chips[static_cast<std::size_t>(chip)];
        if (info.sectors <= 0) continue;
        const int firstSector = chip == job.StartChip ? job.StartSector : 0;
        const int lastSector = chip == job.EndChip ? job.EndSector : info.sectors - 1;
        for (int sector = firstSector; sector <= lastSector; ++sector) {
            const bool first = chip == job.StartChip && sector == job.StartSector;
            const bool last = chip == job.EndChip && sector == job.EndSector;
            spans.push_back({chip, sector, first ? job.StartBlock : 0,
                             last ? job.EndBlock : info.blocksPerSector - 1});
        }
    }
    return spans;
}

int jobBlockCount(const MemoryObj& memory, const jobObj& job) {
    int count = 0;
    for (const SectorSpan& span : jobSectors(memory, job)) {
        const ChipInfo& info = memory.Chips[static_cast<std::size_t>(span.chip)];
        count += span.lastBlock - span.firstBlock + 1;
        // downloadJob skips the last block of a chip before it steps the progress, so that block
        // is taken off here to keep the steps and the total equal.
        if (isLastBlockOfChip(info, span.sector, span.lastBlock)) --count;
    }
    return count;
}

JobOutcome downloadJob(const JobWalkContext& context, std::size_t jobIndex,
                       const std::filesystem::path& file) {
    jobObj& job = context.memory.Jobs[jobIndex];
    rvx::UserPort& user = context.files.user;
    JobDownload download(file, job, context.files);
    // Registers a returning tool with the download and, for a job in real values, loads its
    // calibration; the bool goes back to the chain update.
    const auto rejoined = [&](int index) {
        const auto tool = static_cast<std::size_t>(index);
        download.toolJoined(tool);
        // A job that fell back to raw counts needs no calibration for a returning tool.
        if (job.DownloadMode == DownloadMode::RawCounts || !job.Tools[tool].NeedsCal) return true;
        return LoadSingleToolCal(tool, job.Tools, context.calibration, context.calFiles, user);
    };
    const int total = jobBlockCount(context.memory, job);
    int step = 0;
    bool lastBlockReached = false;
    memory::JobBlock data;
    // The job ends before its range does: what was decoded is written all the same.
    const auto endedAs = [&](JobOutcome outcome) {
        return download.finishSector(lastBlockReached) ? outcome : JobOutcome::WriteFailed;
    };
    for (const SectorSpan& span : jobSectors(context.memory, job)) {
        download.startSector();
        const ChipInfo& chip = context.memory.Chips[static_cast<std::size_t>(span.chip)];
        for (int block = span.firstBlock; block <= span.lastBlock; ++block) {
            if (isLastBlockOfChip(chip, span.sector, block)) continue;
            // Cancel is checked before the progress step and the read, so a cancelled walk reads
            // no further block.
            if (context.cancel != nullptr && context.cancel->requested())
                return endedAs(JobOutcome::Cancelled);
            user.setProgress(++step, total);
            // Bad and reserved blocks still advance the progress, because the total counts them.
            if (isSkipped(context, span.chip, span.sector, block)) continue;
            if (!memory::upDateJobToolChain(context.link, context.memory, user, span.chip,
                                            span.sector, jobIndex, block, data, rejoined)
                     .ok()) {
                return endedAs(JobOutcome::EndedEarly);
            }
            // Only a final block actually read makes the sector's last sample the job's last.
            if (span.chip == job.EndChip && span.sector == job.EndSector && block == job.EndBlock)
                lastBlockReached = true;
            download.decodeBlock(data.bytes, data.headerOrder);
        }
        // A sector that cannot be written stops the job before any later sector is read.
        if (!download.finishSector(lastBlockReached)) return JobOutcome::WriteFailed;
    }
    return JobOutcome::Complete;
}

}  // namespace rvxmod
