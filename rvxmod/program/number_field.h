#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rvxmod::program {

// A number field of the Program page: not empty and only the characters "0123456789.". Beyond
// that it must read as one number, since "1.2.3" passes the character rule but is no number.
bool isNumberField(std::string_view text);

// The value of a number field; nothing when the text is not one. With allowMinus a leading "-"
// is taken too (a job temperature below zero).
std::optional<double> numberFieldValue(std::string_view text, bool allowMinus = false);

// The whole part of a non-negative product or quotient of typed decimals. Binary fractions put
// 0.3 x 10 at 3.0000000000000004 but 0.57 x 100 at 56.99999999999999, so the value is nudged by
// a few units of rounding before it is truncated. Values past the range give the largest.
long long truncateTyped(double value);

// The value with one decimal, as the grid shows read-back rates and durations.
std::string oneDecimal(double value);

}  // namespace rvxmod::program
