#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/result.h"

namespace rvx::cli {

// Exit status of every command-line program.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // a reported failure, whatever its cause
inline constexpr int kExitUsage = 2;    // the command line itself was wrong

// One option a command line accepts. An option without a value name is a flag. A value name of
// words separated by '|' ("raw|real|both") admits only those words; a value name with capitals
// names what to give ("DIR", "NAME|FILE").
struct Option {
    std::string_view name;  // "--out"
    std::string_view valueName;
    std::string_view description;
    bool repeatable = false;
};

// What a command line gave: its options with their values, and the other words in order.
class Arguments {
public:
    bool has(std::string_view name) const;
    // The value of an option given once; nothing when it was not given.
    std::optional<std::string> value(std::string_view name) const;
    // Every value of a repeatable option, in the order given.
    std::vector<std::string> values(std::string_view name) const;
    // The words that are not options or their values.
    const std::vector<std::string>& words() const { return words_; }

    void add(std::string_view name, std::string value) {
        given_.emplace_back(name, std::move(value));
    }
    void addWord(std::string word) { words_.push_back(std::move(word)); }

private:
    std::vector<std::pair<std::string, std::string>> given_;
    std::vector<std::string> words_;
};

// Reads options anywhere among the words; "--" makes every later word a plain word. The error
// names the first thing wrong, for a usage message.
Result<Arguments> parseArguments(std::span<const std::string> words,
                                 std::span<const Option> options);

// The options before the first plain word (a program's options before its command word), and
// where that word is.
struct LeadingOptions {
    Arguments arguments;
    std::size_t firstWord = 0;
};
Result<LeadingOptions> parseLeadingOptions(std::span<const std::string> words,
                                           std::span<const Option> options);

// The words a value name admits ("raw|real|both"); empty when any value is taken.
std::vector<std::string_view> choicesOf(const Option& option);

}  // namespace rvx::cli
