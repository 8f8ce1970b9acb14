#include "common/number_parse.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace rvx {
namespace {

bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// from_chars over the whole text, refusing what it reads beyond plain numbers: after an optional
// minus sign the text must begin with a digit or the point ("inf" and "nan" do not).
std::optional<double> parseWithPoint(std::string_view text) {
    const std::string_view unsigned_ = text.starts_with('-') ? text.substr(1) : text;
    if (unsigned_.empty() || !(isDigit(unsigned_[0]) || unsigned_[0] == '.')) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<double> parseDouble(std::string_view text, char decimalSeparator) {
    text = detail::unsignedPlus(text);
    // Data files are read by the million: with "." the text is parsed where it stands.
    if (decimalSeparator == '.') return parseWithPoint(text);
    // Only digits, sign, separator and exponent: a '.' that is not the separator is refused.
    const bool plain = std::ranges::all_of(text, [&](char c) {
        return isDigit(c) || c == decimalSeparator || c == '-' || c == '+' || c == 'e' || c == 'E';
    });
    if (!plain || text.empty()) return std::nullopt;
    std::string standard(text);
    std::ranges::replace(standard, decimalSeparator, '.');
    return parseWithPoint(standard);
}

std::optional<double> parseDoubleEitherSeparator(std::string_view text, char decimalSeparator) {
    if (const auto value = parseDouble(text, decimalSeparator)) return value;
    return parseDouble(text, decimalSeparator == ',' ? '.' : ',');
}

}  // namespace rvx
