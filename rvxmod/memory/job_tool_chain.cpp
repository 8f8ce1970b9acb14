/*
 * Derives a job's tool string and record layout from block headers. getJobToolChain runs when the
 * scan finds a job start: it appends each listed tool the job lacks and sizes records over the
 * whole tool string, marking the job Corrupt when no tools are listed yet the block holds data.
 * upDateJobToolChain runs for each block the download decodes: it reads the full block, marks
 * InJob only the tools its header lists, calls getJobToolChain for tools not yet known and asks
 * the ToolRejoined callback about each tool added, then sizes records over the listed tools only.
 * Both report a read failure with the same message.
 */
#include "rvxmod/memory/job_tool_chain.h"

#include <algorithm>

#include "common/text_catalogue.h"
#include "rvxmod/memory/block_header.h"
#include "rvxmod/memory/memory_map.h"
#include "rvxmod/memory/memory_reads.h"
#include "rvxmod/model/memory_geometry.h"

namespace rvxmod::memory {

namespace {

constexpr int kLinesCheckedForData = 8;

std::string text(const char* english) {
    return rvx::trText("JobDirectory", english);
}

rvx::Error reportReadError(rvx::UserPort& user, const rvx::Error& cause) {
    const rvx::Error error = rvx::fail(cause.kind, text("Error reading tool memory"));
    user.showError(error.message);
    return error;
}

// Each tool adds DataLength plus one byte, and a non-empty sum adds kRecordTrailerBytes:
// DataLength 4 and 6 give 5 + 7 = 12 plus the trailer. An empty selection gives 0, with no
// trailer.
std::int32_t recordSizeOf(const TToolChain& tools, const std::vector<int>& indices) {
    std::int32_t size = 0;
    for (const int index : indices) size += tools[static_cast<std::size_t>(index)].DataLength + 1;
    return size == 0 ? 0 : size + geometry::kRecordTrailerBytes;
}

// A line that cannot be read counts as erased.
bool holdsData(link::ToolLink& link, int chip, int sector, int block) {
    // A line with any byte other than kErasedByte means data; a failed line read is no error here,
    // the next line is tried.
    for (int line = 0; line < kLinesCheckedForData; ++line) {
        const auto bytes = readLineTwice(link, {chip, sector, block, line});
        if (bytes && std::any_of(bytes->begin(), bytes->end(),
                                 [](std::uint8_t b) { return b != kErasedByte; })) {
            return true;
        }
    }
    return false;
}

rvx::Error warnMissingHeader(rvx::UserPort& user, int chip, int sector, std::size_t jobIndex,
                             int block) {
    const rvx::Error error =
        rvx::fail(rvx::ErrorKind::Data,
                  text("Missing header information for job ") + std::to_string(jobIndex + 1) +
                      ". " + text("There may be corrupt data on this tool at Chip:") +
                      std::to_string(chip) + text(" Sector: ") + std::to_string(sector) +
                      text(" Block:") + std::to_string(block) + text(", call for support"));
    user.showWarning(error.message);
    return error;
}

}  // namespace

rvx::Status getJobToolChain(link::ToolLink& link, MemoryObj& memory, rvx::UserPort& user, int chip,
                            int sector, std::size_t jobIndex, int block) {
    jobObj& job = memory.Jobs[jobIndex];
    // Reset first, so a job left without tools has zero record size and zero records per block.
    job.RecordSize = 0;
    job.RecordsPerBlock = 0;
    // The outcome starts as an unshown failure and stays so unless tools are found; a read error
    // or the data warning replaces it.
    rvx::Status outcome =
        rvx::fail(rvx::ErrorKind::Data,
                  text("Missing header information for job ") + std::to_string(jobIndex + 1));
    const auto header = readLineTwice(link, {chip, sector, block, 0});
    if (header) {
        for (const HeaderTool& listed : headerTools(*header)) {
            // Listed tools that isToolPresentInTC finds for this job by type and serial number are
            // not appended again.
            if (isToolPresentInTC(memory, jobIndex, listed.type, listed.serialNumber)) continue;
            ToolObj tool = makeJobTool(listed.type, listed.serialNumber);
            tool.InJob = true;
            job.Tools.push_back(std::move(tool));
        }
    } else {
        outcome = reportReadError(user, header.error());
    }
    // Records are sized over every tool the job holds, not only this header's: three tools use
    // indices 0, 1 and 2. When tools already exist, success is returned even if the header read
    // above failed, after its error was shown.
    if (!job.Tools.empty()) {
        std::vector<int> every(job.Tools.size());
        for (std::size_t i = 0; i < every.size(); ++i) every[i] = static_cast<int>(i);
        job.RecordSize = recordSizeOf(job.Tools, every);
        job.RecordsPerBlock = recordsPerBlock(job.RecordSize);
        return rvx::ok();
    }
    // Reached only without tools: a block with data but no usable header is corrupt, while an
    // empty block keeps the plain missing-header failure, which is not shown.
    if (holdsData(link, chip, sector, block)) {
        outcome = warnMissingHeader(user, chip, sector, jobIndex, block);
        job.Corrupt = true;
    }
    return outcome;
}

rvx::Status upDateJobToolChain(link::ToolLink& link, MemoryObj& memory, rvx::UserPort& user,
                               int chip, int sector, std::size_t jobIndex, int block, JobBlock& out,
                               const ToolRejoined& rejoined) {
    out.headerOrder.clear();
    // The whole block is read, not only its header line, because the caller decodes its records
    // from out.bytes.
    auto data = readBlockTwice(link, {chip, sector, block, 0});
    if (!data) return reportReadError(user, data.error());
    const std::vector<HeaderTool> listed = headerTools(*data);
    jobObj& job = memory.Jobs[jobIndex];
    job.RecordSize = 0;
    job.RecordsPerBlock = 0;
    // Every tool is first taken out of the job; only those in this block's header are marked back
    // in below.
    for (ToolObj& tool : job.Tools) tool.InJob = false;

    for (const HeaderTool& entry : listed) {
        // getIndexInChain gives a negative index for a tool not in the job's tool string.
        if (getIndexInChain(entry.type, entry.serialNumber, job.Tools) < 0) {
            // Back mid-job: the header's new tools all join the job's tool string at once, and
            // each of them starts afresh.
            const auto known = static_cast<int>(job.Tools.size());
            if (auto joinedTools =
                    getJobToolChain(link, memory, user, chip, sector, jobIndex, block);
                !joinedTools) {
                return joinedTools;
            }
            for (int joined = known; joined < static_cast<int>(job.Tools.size()); ++joined) {
                // Without a callback, newly joined tools are accepted as they are.
                if (rejoined && !rejoined(joined)) {
                    const rvx::Error error = rvx::fail(
                        rvx::ErrorKind::Refused,
                        text("The selected dat file is invalid, or you did not select one. "
                             "Aborting download. Data has been saved to this point. Either "
                             "restart the download and select a valid cal file, or restart "
                             "download using RAW counts only."));
                    user.showError(error.message);
                    return error;
                }
            }
        }
        // Looked up again because getJobToolChain may just have appended the tool.
        const int index = getIndexInChain(entry.type, entry.serialNumber, job.Tools);
        // A tool listed twice in one header keeps only its first place in headerOrder, so its
        // record bytes are counted once.
        if (std::find(out.headerOrder.begin(), out.headerOrder.end(), index) !=
            out.headerOrder.end()) {
            continue;
        }
        job.Tools[static_cast<std::size_t>(index)].InJob = true;
        out.headerOrder.push_back(index);
    }
    // Only the listed tools count here: listed tools with DataLength 2 and 5 give 3 + 6 plus the
    // trailer.
    job.RecordSize = recordSizeOf(job.Tools, out.headerOrder);
    job.RecordsPerBlock = recordsPerBlock(job.RecordSize);
    // out.bytes is filled only when every step has succeeded.
    out.bytes = std::move(data).value();
    return rvx::ok();
}

}  // namespace rvxmod::memory
