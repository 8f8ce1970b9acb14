/*
 * Reads one line or one block of tool memory with up to two attempts and no wait between them,
 * then copies the link's line buffer into a byte container sized for a line or for kBlockSize. On
 * failure the error is returned as it came and nothing is shown; messages are left to the callers.
 */
#include "rvxmod/memory/memory_reads.h"

#include <algorithm>

namespace rvxmod::memory {

namespace {

constexpr int kReadAttempts = 2;

// The first `size` bytes of the line buffer, one byte per element.
template <class Bytes>
void copyLineBuffer(link::ToolLink& link, Bytes& bytes) {
    // Each int32 element is cut to its low byte; bytes.size() elements are copied, so the line
    // buffer must hold at least that many.
    std::transform(link.lineBuffer().begin(),
                   link.lineBuffer().begin() + static_cast<long>(bytes.size()), bytes.begin(),
                   [](std::int32_t byte) { return static_cast<std::uint8_t>(byte); });
}

}  // namespace

rvx::Result<Line> readLineTwice(link::ToolLink& link, const link::MemoryAddress& address) {
    const rvx::Status read =
        link::withAttempts(link, kReadAttempts, link::Millis{0},
                           [&](link::ToolLink& l) { return link::ReadLine(l, address); });
    if (!read) return read.error();
    Line line{};
    copyLineBuffer(link, line);
    return line;
}

rvx::Result<Block> readBlockTwice(link::ToolLink& link, const link::MemoryAddress& address) {
    const rvx::Status read =
        link::withAttempts(link, kReadAttempts, link::Millis{0},
                           [&](link::ToolLink& l) { return link::ReadBlock(l, address); });
    if (!read) return read.error();
    // Sized before the copy because copyLineBuffer takes its length from the destination.
    Block block(geometry::kBlockSize);
    copyLineBuffer(link, block);
    return block;
}

}  // namespace rvxmod::memory
