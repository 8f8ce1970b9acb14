/*
 * Parses command-line words against a table of `Option`s into an `Arguments`, which keeps the
 * options given as name and value pairs in order, plus the remaining plain words. `parseArguments`
 * reads options anywhere among the words. `parseLeadingOptions` stops at the first plain word.
 * Both hand each option word to `readOption`, which rejects unknown names, repeats of
 * non-repeatable options, missing values and values outside the list from `choicesOf`.
 */
#include "common/cli_arguments.h"

#include <algorithm>

namespace rvx::cli {
namespace {

// Exact, linear match on the name; null when no option has it.
const Option* findOption(std::span<const Option> options, std::string_view name) {
    const auto found = std::ranges::find(options, name, &Option::name);
    return found == options.end() ? nullptr : &*found;
}

bool looksLikeOption(std::string_view word) {
    // A lone "-" counts as a plain word. "--" passes this test, so callers that treat it specially
    // must check for it before this one.
    return word.size() > 1 && word.starts_with('-');
}

// Reads the option at words[i] (and its value) into arguments; the index of the last word used.
Result<std::size_t> readOption(std::span<const std::string> words, std::size_t i,
                               std::span<const Option> options, Arguments& arguments) {
    const std::string& word = words[i];
    const Option* option = findOption(options, word);
    if (option == nullptr) return fail("unknown option " + word);
    // `has` sees the options already added during this same parse, so the second occurrence is the
    // one reported.
    if (!option->repeatable && arguments.has(word)) return fail(word + " is given twice");
    if (option->valueName.empty()) {
        // A flag is stored with an empty value, so `value()` on it gives an empty string rather
        // than nothing.
        arguments.add(word, {});
        return i;
    }
    if (i + 1 >= words.size())
        return fail(word + " needs a value (" + std::string(option->valueName) + ")");
    const std::string& value = words[i + 1];
    const auto choices = choicesOf(*option);
    // The next word is taken as the value even if it starts with '-', so "--out -x" gives "--out"
    // the value "-x".
    if (!choices.empty() && std::ranges::find(choices, value) == choices.end()) {
        return fail(word + " takes " + std::string(option->valueName) + ", not " + value);
    }
    arguments.add(word, value);
    // Returning the value's index lets the caller's loop increment step past it.
    return i + 1;
}

}  // namespace

bool Arguments::has(std::string_view name) const {
    return std::ranges::any_of(given_, [name](const auto& entry) { return entry.first == name; });
}

std::optional<std::string> Arguments::value(std::string_view name) const {
    // Only the first occurrence is returned; `values()` collects all of them.
    for (const auto& [given, value] : given_)
        if (given == name) return value;
    return std::nullopt;
}

std::vector<std::string> Arguments::values(std::string_view name) const {
    std::vector<std::string> found;
    for (const auto& [given, value] : given_)
        if (given == name) found.push_back(value);
    return found;
}

std::vector<std::string_view> choicesOf(const Option& option) {
    std::vector<std::string_view> choices;
    std::string_view rest = option.valueName;
    // Any capital letter marks a placeholder such as "NAME|FILE". A value name without '|' is a
    // single placeholder word. Both give no choices, so any value is accepted.
    const bool placeholder = std::ranges::any_of(rest, [](char c) { return c >= 'A' && c <= 'Z'; });
    if (placeholder || rest.find('|') == std::string_view::npos) return choices;
    while (true) {
        const std::size_t bar = rest.find('|');
        // `substr(0, npos)` takes the whole remainder. For example, "raw|real|both" pushes "raw",
        // then "real", then "both" and stops.
        choices.push_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) return choices;
        rest.remove_prefix(bar + 1);
    }
}

Result<Arguments> parseArguments(std::span<const std::string> words,
                                 std::span<const Option> options) {
    Arguments arguments;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Once "--" has been seen, even words starting with '-' are kept as plain words. The "--"
        // itself is not stored.
        if (optionsEnded || !looksLikeOption(words[i])) {
            arguments.addWord(words[i]);
        } else if (words[i] == "--") {
            optionsEnded = true;
        } else {
            const auto last = readOption(words, i, options, arguments);
            if (!last) return last.error();
            // `i` becomes the last word used, and `++i` then moves past it.
            i = *last;
        }
    }
    return arguments;
}

Result<LeadingOptions> parseLeadingOptions(std::span<const std::string> words,
                                           std::span<const Option> options) {
    LeadingOptions leading;
    std::size_t i = 0;
    for (; i < words.size() && looksLikeOption(words[i]); ++i) {
        const auto last = readOption(words, i, options, leading.arguments);
        if (!last) return last.error();
        i = *last;
    }
    // This is the index of the first plain word, or `words.size()` when every word was an option.
    leading.firstWord = i;
    return leading;
}

}  // namespace rvx::cli
