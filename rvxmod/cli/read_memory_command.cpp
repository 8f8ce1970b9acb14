/*
 * The read-block and read-line commands parse a memory address from the words, connect with the
 * full job list, run the supervisor read and print its text. Both go through readForMemo, which
 * differs only in whether a LINE word is wanted, how many bytes a good read holds and which read
 * function is called.
 */
#include <charconv>
#include <iostream>
#include <optional>

#include "rvxmod/cli/cli_commands.h"
#include "rvxmod/cli/console_user_port.h"
#include "rvxmod/cli/memory_session.h"
#include "rvxmod/memory/supervisor_reads.h"
#include "rvxmod/model/memory_geometry.h"

namespace rvxmod::cli {

namespace {

// CHIP SECTOR BLOCK, and LINE when withLine.
std::optional<link::MemoryAddress> addressOf(std::span<const std::string> args, bool withLine) {
    const std::size_t wanted = withLine ? 4 : 3;
    if (args.size() != wanted) return std::nullopt;
    int numbers[4] = {};
    for (std::size_t i = 0; i < wanted; ++i) {
        const std::string& word = args[i];
        const auto [end, error] =
            std::from_chars(word.data(), word.data() + word.size(), numbers[i]);
        // A word with trailing text such as "5x", or a number out of int range, makes the whole
        // address unusable.
        if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    }
    return link::MemoryAddress{numbers[0], numbers[1], numbers[2], numbers[3]};
}

template <class Read>
int readForMemo(const rvx::cli::Invocation& invocation, bool withLine, std::size_t bytes,
                Read read) {
    const auto address = addressOf(invocation.args().words(), withLine);
    if (!address) {
        return invocation.usageError(withLine ? "give CHIP SECTOR BLOCK LINE"
                                              : "give CHIP SECTOR BLOCK");
    }
    ConsoleUserPort user;
    MemorySession session(user);
    if (!session.connect(globalOptionsOf(invocation.global()), false)) return kExitFailure;
    const auto memo = read(session.toolLink(), session.toolString(), *address, user);
    if (!memo) {
        std::cerr << "rvxmod-cli: no such place in this memory\n";
        return kExitFailure;
    }
    // The text is printed even when it is a failure message. A good read gives two hex digits per
    // byte, so 128 characters for a 64-byte line.
    std::cout << *memo << "\n";
    // Anything but the bytes' digits is the read's failure message.
    return memo->size() == 2 * bytes ? kExitOk : kExitFailure;
}

}  // namespace

rvx::cli::Command readBlockCommand() {
    return {"read-block",
            "CHIP SECTOR BLOCK",
            "print a memory block in hexadecimal",
            {},
            [](const rvx::cli::Invocation& invocation) {
                return readForMemo(invocation, false, geometry::kBlockSize,
                                   memory::readBlockForMemo);
            }};
}

rvx::cli::Command readLineCommand() {
    return {"read-line",
            "CHIP SECTOR BLOCK LINE",
            "print a 64-byte memory line in hexadecimal",
            {},
            [](const rvx::cli::Invocation& invocation) {
                return readForMemo(invocation, true, geometry::kLineSize, memory::readLineForMemo);
            }};
}

}  // namespace rvxmod::cli
