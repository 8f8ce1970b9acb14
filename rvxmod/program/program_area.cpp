/*
 * Converts between the typed program grid and the bytes of block 0. planProgram walks the program
 * rows: each duration becomes a cumulative end time in tenths of a second counted on from the
 * job-start entry, and each rate becomes a sample interval. Rates are clamped into range, and the
 * clamped text is written back into the grid. programBlockImage then lays the job-start entry and
 * the planned entries after the bad-block table copied from the block read earlier. Reading goes
 * the other way: programEntriesIn collects entries up to an erased end time, and gridOfEntries
 * turns the differences between end times back into one-decimal durations.
 */
#include "rvxmod/program/program_area.h"

#include <algorithm>
#include <limits>

#include "common/text_catalogue.h"
#include "rvxmod/program/number_field.h"

namespace rvxmod::program {

namespace {

// End times and intervals are both kept in tenths of a second.
constexpr double kTenthsPerSecond = 10;
constexpr double kTenthsPerHour = 36000;

// Only the first 6 bytes of the 16-byte slot are set; the other 10 keep what the image already
// holds, which is the erased fill in programBlockImage.
void putEntry(std::vector<std::uint8_t>& image, std::size_t offset, const ProgramEntry& entry) {
    image[offset] = static_cast<std::uint8_t>(entry.endTime >> 24);
    image[offset + 1] = static_cast<std::uint8_t>(entry.endTime >> 16);
    image[offset + 2] = static_cast<std::uint8_t>(entry.endTime >> 8);
    image[offset + 3] = static_cast<std::uint8_t>(entry.endTime);
    image[offset + 4] = static_cast<std::uint8_t>(entry.interval >> 8);
    image[offset + 5] = static_cast<std::uint8_t>(entry.interval);
}

// High byte first, so the bytes 00 00 01 2C give 300, the job-start end time.
std::uint32_t endTimeAt(std::span<const std::uint8_t> block, std::size_t offset) {
    return static_cast<std::uint32_t>(block[offset]) << 24 |
           static_cast<std::uint32_t>(block[offset + 1]) << 16 |
           static_cast<std::uint32_t>(block[offset + 2]) << 8 | block[offset + 3];
}

// The sample interval of a rate cell, with the rate cell moved into what the tool can do.
std::uint16_t intervalOf(std::string& rateCell, bool& slowestRateUsed) {
    // Dereferenced without a check, so the rate cell must already hold a number, as it does after
    // validateProgram.
    double rate = *numberFieldValue(rateCell);
    if (rate < kFastestRate) {
        rate = kFastestRate;
        rateCell = oneDecimal(kFastestRate);
    }
    // A rate of 7000 s gives 70000 tenths, which is above kSlowestInterval (65534). The interval
    // becomes 65534, and the cell shows 6553.4.
    const long long tenths = truncateTyped(rate * kTenthsPerSecond);
    if (tenths <= kSlowestInterval) return static_cast<std::uint16_t>(tenths);
    // The flag is only ever set, never cleared, so it tells whether any row was clamped.
    slowestRateUsed = true;
    rateCell = oneDecimal(kSlowestInterval / kTenthsPerSecond);
    return kSlowestInterval;
}

}  // namespace

// The grid is taken by reference because clamped rate cells are written back into it. Only rows up
// to programLength are planned.
rvx::Result<ProgramPlan> planProgram(ProgramGrid& grid) {
    ProgramPlan plan;
    long long endTime = kJobStartEntry.endTime;
    const int length = programLength(grid);
    for (int row = 0; row < length; ++row) {
        ProgramRow& interval = grid.rows[static_cast<std::size_t>(row)];
        // A duration of 1.5 h adds 54000 tenths, so the first interval ends at 300 + 54000 =
        // 54300.
        endTime += truncateTyped(*numberFieldValue(interval.duration) * kTenthsPerHour);
        // endTime is a long long, so the sum cannot wrap before this check, and the cast below
        // never narrows an out-of-range value.
        if (endTime > std::numeric_limits<std::uint32_t>::max()) {
            return rvx::fail(rvx::trText("Program",
                                         "The program is too long: the tool counts at most 119304 "
                                         "hours from the start of a job."));
        }
        const std::uint16_t sampleInterval = intervalOf(interval.rate, plan.slowestRateUsed);
        plan.entries.push_back({static_cast<std::uint32_t>(endTime), sampleInterval});
    }
    // Recounted because clamping may have changed rate cells.
    CalcNumSamples(grid);
    return plan;
}

std::vector<std::uint8_t> programBlockImage(std::span<const std::uint8_t> blockBefore,
                                            const ProgramPlan& plan) {
    // The erased fill covers every byte after the last entry and the tail of each entry slot.
    std::vector<std::uint8_t> image(geometry::kBlockSize, memory::kErasedByte);
    // The first kProgramOffset bytes are the bad-block table, so blockBefore must hold at least
    // that many.
    std::copy_n(blockBefore.begin(), kProgramOffset, image.begin());
    putEntry(image, kProgramOffset, kJobStartEntry);
    std::size_t offset = kFirstIntervalOffset;
    for (const ProgramEntry& entry : plan.entries) {
        putEntry(image, offset, entry);
        offset += kEntryBytes;
    }
    return image;
}

int lastProgramLine(const ProgramPlan& plan) {
    const int endOffset =
        kFirstIntervalOffset + kEntryBytes * static_cast<int>(plan.entries.size());
    // Integer division gives the line that holds the first byte after the last entry; one more
    // line is added on top.
    return endOffset / geometry::kLineSize + 1;
}

std::vector<ProgramEntry> programEntriesIn(std::span<const std::uint8_t> block) {
    std::vector<ProgramEntry> entries;
    // The walk stops after kIntervalRows entries, or when a whole entry no longer fits in the
    // block.
    for (std::size_t offset = kFirstIntervalOffset;
         entries.size() < kIntervalRows && offset + kEntryBytes <= block.size();
         offset += kEntryBytes) {
        const auto endBytes = block.subspan(offset, 4);
        // Only an erased end time ends the program; erased interval bytes alone do not.
        if (std::ranges::all_of(endBytes, [](std::uint8_t b) { return b == memory::kErasedByte; }))
            break;
        entries.push_back({endTimeAt(block, offset),
                           static_cast<std::uint16_t>(block[offset + 4] << 8 | block[offset + 5])});
    }
    return entries;
}

ProgramGrid gridOfEntries(const std::vector<ProgramEntry>& entries) {
    ProgramGrid grid;
    long long previousEnd = kJobStartEntry.endTime;
    // Entries beyond the grid's 31 rows are dropped.
    for (std::size_t i = 0; i < entries.size() && i < grid.rows.size(); ++i) {
        const long long end = entries[i].endTime;
        grid.rows[i].rate = oneDecimal(entries[i].interval / kTenthsPerSecond);
        // Each duration is the difference from the previous end time. For example, entries ending
        // at 54300 and 90300 give 1.5 and 1.0 hours, and an interval of 25 gives a rate of 2.5.
        grid.rows[i].duration = oneDecimal(static_cast<double>(end - previousEnd) / kTenthsPerHour);
        previousEnd = end;
    }
    // Recounted so the samples column matches the rebuilt cells.
    CalcNumSamples(grid);
    return grid;
}

}  // namespace rvxmod::program
