#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrix {

// The warnings of gauge and RVX files. Each reader has its own heading text; the line number
// and the file name say where to look.

// heading, the parser's message, then "Please double check Date Format on Utilities".
std::string startDateMessage(std::string_view heading, const std::string& parserMessage);

// heading, then "Line N of FILE: " and the parser's message.
std::string lineTimeMessage(std::string_view heading, std::string_view fileName,
                            std::size_t lineNumber, const std::string& parserMessage);

// "invalid value found in file" with the file's name, then the line and the token (or that a
// value is missing), and that the points before the line were kept.
std::string lineValueMessage(std::string_view fileName, std::size_t lineNumber,
                             std::string_view token);

}  // namespace veltrix
