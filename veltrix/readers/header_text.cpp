/*
 * Small helpers that cut the header lines of data files into pieces. afterColon and firstToken
 * return views into the caller's text.
 */
#include "veltrix/readers/header_text.h"

#include <algorithm>
#include <iterator>

#include "common/fixed_text.h"

namespace veltrix {

std::string_view afterColon(std::string_view line) {
    const std::size_t colon = line.find(':');
    return colon == std::string_view::npos ? line : line.substr(colon + 1);
}

std::string startAfterColon(std::string_view line) {
    // substr clamps, so a rest shorter than 22 characters is taken whole, and a line with no colon
    // gives its own first 22.
    return std::string(afterColon(line).substr(0, 22));
}

std::pair<std::string_view, std::string_view> firstToken(std::string_view text) {
    text = rvx::trim(text);
    // With no blank, the whole trimmed text is the token and the rest is empty.
    const std::size_t end = std::min(text.find(' '), text.size());
    return {text.substr(0, end), rvx::trim(text.substr(end))};
}

std::string withoutParentheses(std::string_view text) {
    std::string result;
    std::ranges::copy_if(text, std::back_inserter(result),
                         [](char c) { return c != '(' && c != ')'; });
    return result;
}

}  // namespace veltrix
