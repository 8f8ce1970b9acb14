#pragma once

#include <string_view>

#include "common/result.h"

namespace veltrix {

// The number in a table cell, written with the locale separator (or typed with the other of "."
// and ","). The error is the conversion message the person sees, naming the text.
rvx::Result<double> cellNumber(std::string_view text, char decimalSeparator);

}  // namespace veltrix
