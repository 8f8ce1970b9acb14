/*
 * Splits one data line into tokens: by runs of blanks and tabs when the separator is a blank,
 * otherwise by the separator character.
 */
#include "veltrix/readers/line_tokens.h"

#include <algorithm>

#include "common/fixed_text.h"

namespace veltrix {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string_view LineTokens::next() {
    // Leading blanks are skipped, so a run counts as one separator; at the end, an empty token is
    // returned.
    if (separator_ == ' ') {
        const auto* first = std::find_if_not(rest_.begin(), rest_.end(), isBlank);
        const auto* last = std::find_if(first, rest_.end(), isBlank);
        const std::string_view token(first, static_cast<std::size_t>(last - first));
        rest_.remove_prefix(static_cast<std::size_t>(last - rest_.begin()));
        return token;
    }
    const std::size_t end = std::min(rest_.find(separator_), rest_.size());
    const std::string_view token = rest_.substr(0, end);
    // end + 1 also drops the separator; min keeps it within the text when no separator is left.
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    return rvx::trim(token);
}

std::string_view LineTokens::rest() const {
    return rvx::trim(rest_);
}

}  // namespace veltrix
