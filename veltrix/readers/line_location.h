#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrix {

// "Line N of FILE: ", the opening of a message about one line of a data file, so the person
// knows which file to open and where to look.
std::string lineLocation(std::string_view fileName, std::size_t lineNumber);

}  // namespace veltrix
