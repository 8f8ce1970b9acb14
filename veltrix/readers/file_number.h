#pragma once

#include <optional>
#include <string_view>

namespace veltrix {

// Numbers in gauge and RVX files are written with the locale's decimal separator, or with "." as
// our own download writes them whatever the locale; both are read.
std::optional<double> parseFileNumber(std::string_view text, char localeDecimalSeparator);

}  // namespace veltrix
