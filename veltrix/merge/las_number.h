#pragma once

#include <string>

namespace veltrix {

// Appends the value as C's "%11.3f" writes it in the "C" locale: rounded to three decimals as
// exactly as printf rounds, right-aligned in eleven characters, always with ".". Quick for the
// millions of values of a long log.
void appendLasValue(std::string& text, double value);

}  // namespace veltrix
