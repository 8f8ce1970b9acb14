#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace veltrix {

// Pieces of the header lines that every reader of depth, gauge and RVX files looks for.

// The text after the first ":" (the whole line when there is none).
std::string_view afterColon(std::string_view line);

// The start date-time of a start line: the 22 characters after its first ":".
std::string startAfterColon(std::string_view line);

// The first blank-separated token and the trimmed rest of the text.
std::pair<std::string_view, std::string_view> firstToken(std::string_view text);

// Unit texts are written in parentheses, "(psiA)"; the job keeps them without.
std::string withoutParentheses(std::string_view text);

}  // namespace veltrix
