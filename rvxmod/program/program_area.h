#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "common/result.h"
#include "rvxmod/memory/memory_map.h"
#include "rvxmod/program/program_grid.h"

// The sampling program as the memory module keeps it in block 0 of chip 0, sector 0, after the
// bad-block table: 16-byte entries of a cumulative end time (tenths of a second from the job
// start, 4 bytes) and a sample interval (tenths, 2 bytes), high byte first, 10 bytes 0xFF.
namespace rvxmod::program {

inline constexpr int kProgramOffset = memory::kBadBlockTableLines * geometry::kLineSize;  // 4160
inline constexpr int kEntryBytes = 16;
inline constexpr int kFirstIntervalOffset = kProgramOffset + kEntryBytes;  // 4176

struct ProgramEntry {
    std::uint32_t endTime = 0;
    std::uint16_t interval = 0;

    bool operator==(const ProgramEntry&) const = default;
};

// Every job begins with 30 seconds at one sample per second.
inline constexpr ProgramEntry kJobStartEntry{300, 10};
inline constexpr std::uint16_t kSlowestInterval = 0xFFFE;  // 1.82 hours
inline constexpr double kFastestRate = 0.1;                // seconds per sample

// The entries of a validated grid's intervals, kJobStartEntry not included.
struct ProgramPlan {
    std::vector<ProgramEntry> entries;
    bool slowestRateUsed = false;  // some rate was slower than the tool can sample
};

// Plans the entries. A rate below 0.1 s is written back into the grid as "0.1"; a rate slower
// than the slowest interval is stored as that interval and the grid shows it in seconds. Fails
// when the program runs past the 32-bit end time.
rvx::Result<ProgramPlan> planProgram(ProgramGrid& grid);

// Block 0 as it is to be written: the bad-block table from the block read before the erase, the
// job-start entry, the plan's entries, erased bytes after them.
std::vector<std::uint8_t> programBlockImage(std::span<const std::uint8_t> blockBefore,
                                            const ProgramPlan& plan);

// Lines 0 through this one of the image are written.
int lastProgramLine(const ProgramPlan& plan);

// The intervals a block 0 holds: entries from the first interval on, up to an erased end time or
// a full grid.
std::vector<ProgramEntry> programEntriesIn(std::span<const std::uint8_t> block);

// The grid as the tool's entries give it, rates and durations with one decimal, samples counted.
ProgramGrid gridOfEntries(const std::vector<ProgramEntry>& entries);

}  // namespace rvxmod::program
