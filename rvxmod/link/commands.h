#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/result.h"
#include "rvxmod/link/tool_link.h"
#include "rvxmod/model/tool_string.h"

namespace rvxmod::link {

// Command codes on the line.
enum CommandCode : std::uint8_t {
    kGetToolIDSerialNumber = 0x00,
    kSetSerialNumber = 0x01,
    kGetToolLength = 0x02,
    kSetToolLength = 0x03,
    kGetDataLength = 0x04,
    kGetData = 0x05,
    kConnect2Tool = 0x06,
    kEraseBlocks = 0x0A,
    kReadLine = 0x0B,
    kSetLine = 0x0C,
    kReadBlock = 0x0D,
    kFormat = 0x0E,
    kGetMemorySize = 0x0F,
    kGetToolCalDate = 0x13,
    kSetToolCalDate = 0x14,
    kGetToolFWDate = 0x15,
};

// A place in the memory module's flash.
struct MemoryAddress {
    int chip = 0;  // 0..7, sent one-hot
    int sector = 0;
    int block = 0;
    int line = 0;
};

// The four address bytes of a memory request: chip select, sector, block, line.
std::array<std::uint8_t, 4> addressBytes(const MemoryAddress& address);

// A block answer takes 8197 bytes on the line; the wait for it grows with the transfer time at
// slow rates and is 3000 ms at the user rate.
Millis blockReadTimeout(int baud);

// One row of the serial-number and length grid, memory module first when present.
struct IdentityRow {
    std::string name;  // empty: the row is not sent
    std::int64_t serialNumber = 0;
    std::int32_t toolLength = 0;
};

// Every sender succeeds when an acceptable answer came before its time-out; it fails with
// ErrorKind::Timeout when none did and ErrorKind::Io when the request could not be sent. Answers
// are read from link.receiver().payload() (block data from blockData()). Senders never talk to
// the person: the caller retries and reports.
rvx::Status send_GetToolIDSerialNumber(ToolLink& link);
// A serial number above 65535 is refused (ErrorKind::Refused, "Serial Number can not be greater
// than 65,535") and nothing is sent.
rvx::Status send_SetSerialNumber(ToolLink& link, std::span<const IdentityRow> rows);
rvx::Status send_GetToolLength(ToolLink& link);
// Also stores every length in the model before sending.
rvx::Status send_SetToolLength(ToolLink& link, std::span<const IdentityRow> rows,
                               ConnectedToolString& toolString);
rvx::Status send_GetDataLength(ToolLink& link);
rvx::Status send_GetData(ToolLink& link);
rvx::Status send_Connect2Tool(ToolLink& link);
// Erases the 8-block group holding address.block; backup and restore belong to the memory code.
rvx::Status send_EraseBlocks(ToolLink& link, const MemoryAddress& address);
// Line buffer elements 0..63 get the line, or 0 when the read failed.
rvx::Status ReadLine(ToolLink& link, const MemoryAddress& address);
// Sends the 64 bytes of the line-write buffer.
rvx::Status send_SetLine(ToolLink& link, const MemoryAddress& address);
// Line buffer elements 0..8191 get the block; the bytes stay in the receive buffer too.
rvx::Status ReadBlock(ToolLink& link, const MemoryAddress& address);
// The caller puts the receiver in stream mode first; true when the tool acknowledged.
rvx::Status Send_Format(ToolLink& link);
rvx::Status send_getMemorySize(ToolLink& link);
rvx::Status send_GetToolCalDate(ToolLink& link);
// dates[i] belongs to ToolChain[i]; sent last tool first.
rvx::Status send_setToolCalDate(ToolLink& link, std::span<const std::int32_t> dates);
rvx::Status send_GetToolFWDate(ToolLink& link);

}  // namespace rvxmod::link
