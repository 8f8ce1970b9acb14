/*
 * Converts doubles to text through `DecimalDigits`, a digit string with a decimal exponent.
 * `scientificDigits` takes the digits and exponent from `std::to_chars` scientific output.
 * `formatFixed` takes 18 significant digits and rounds again at the requested decimals.
 * `formatGeneral` rounds to 15 significant digits. `formatShortestExact` keeps the shortest digits
 * that read back to the same double. `generalLayout` then picks plain or "E" notation.
 */
#include "common/number_format.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace rvx {
namespace {

// The value as 0.digits × 10^exponent; no digits means zero.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
    bool negative = false;

    // Positions outside the stored digits read as '0'. This lets layout pad with leading zeros
    // (negative index) and trailing zeros without special cases.
    char at(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size())
                   ? digits[static_cast<std::size_t>(index)]
                   : '0';
    }
};

constexpr int kSignificantDigits = 18;
constexpr int kGeneralDigits = 15;

void stripTrailingZeros(DecimalDigits& number) {
    const std::size_t last = number.digits.find_last_not_of('0');
    number.digits.resize(last == std::string::npos ? 0 : last + 1);
}

// The digits std::to_chars gives in scientific form: `precision` digits after the first, correctly
// rounded from the exact binary value, or without a precision the fewest that read back as the
// same double.
DecimalDigits scientificDigits(double value, std::optional<int> precision) {
    DecimalDigits result;
    result.negative = std::signbit(value);
    // Zero, including -0, has no digits but keeps its sign bit.
    if (value == 0) return result;
    char text[48];
    const double magnitude = std::fabs(value);
    const auto end = precision ? std::to_chars(std::begin(text), std::end(text), magnitude,
                                               std::chars_format::scientific, *precision)
                                     .ptr
                               : std::to_chars(std::begin(text), std::end(text), magnitude,
                                               std::chars_format::scientific)
                                     .ptr;
    const std::string_view scientific(text, static_cast<std::size_t>(end - text));
    const std::size_t e = scientific.find('e');
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') result.digits += c;
    }
    const char* exponentStart = scientific.data() + e + 1;
    // `std::from_chars` for integers does not accept a leading '+', so it is skipped.
    if (*exponentStart == '+') ++exponentStart;
    std::from_chars(exponentStart, end, result.exponent);
    // `to_chars` gives d.ddd×10^e, which equals 0.dddd×10^(e+1). For example, "1.25e+02" becomes
    // digits "125", exponent 3.
    ++result.exponent;
    return result;
}

DecimalDigits decimalDigits(double value) {
    return scientificDigits(value, kSignificantDigits - 1);
}

DecimalDigits shortestDigits(double value) {
    DecimalDigits number = scientificDigits(value, std::nullopt);
    stripTrailingZeros(number);
    return number;
}

// Keeps the first `keep` digits, rounding half away from zero.
void roundDigits(DecimalDigits& number, int keep) {
    // Nothing lies beyond the kept digits, so only trailing zeros are removed.
    if (keep >= static_cast<int>(number.digits.size())) return stripTrailingZeros(number);
    // The first digit lies at least two places past the rounding position, so the value rounds to
    // zero.
    if (keep < 0) {
        number.digits.clear();
        return;
    }
    // With `keep` 0 the first digit alone decides. For 0.006 at two decimals (digits "6", exponent
    // -2), the digits empty and the carry loop inserts '1' with exponent -1, giving 0.01.
    const bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        auto digit = number.digits.rbegin();
        while (digit != number.digits.rend() && *digit == '9') *digit++ = '0';
        if (digit == number.digits.rend()) {
            number.digits.insert(number.digits.begin(), '1');
            ++number.exponent;
        } else {
            ++*digit;
        }
    }
    stripTrailingZeros(number);
}

std::string wholePart(const DecimalDigits& number, char thousandSeparator) {
    if (number.exponent <= 0) return "0";
    std::string whole;
    for (int i = 0; i < number.exponent; ++i) {
        // A separator goes before each position whose remaining count is a multiple of three. For
        // example, exponent 7 with "1234567" gives "1,234,567".
        if (thousandSeparator != '\0' && i > 0 && (number.exponent - i) % 3 == 0) {
            whole += thousandSeparator;
        }
        whole += number.at(i);
    }
    return whole;
}

std::string digitsFrom(const DecimalDigits& number, int first, int count) {
    std::string text;
    for (int i = first; i < first + count; ++i) text += number.at(i);
    return text;
}

std::string nonFinite(double value) {
    if (std::isnan(value)) return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Plain notation up to 15 digits before the separator and from 0.0001 on, otherwise a mantissa
// and "E" exponent.
std::string generalLayout(const DecimalDigits& number, char decimalSeparator) {
    if (number.digits.empty()) return "0";
    std::string text = number.negative ? "-" : "";
    const int size = static_cast<int>(number.digits.size());
    // Exponent above 15 means more than 15 digits before the point. Exponent below -3 means below
    // 0.0001, whose digits are "1" with exponent -3. The "E" exponent is one less, matching a
    // d.ddd mantissa.
    if (number.exponent > kGeneralDigits || number.exponent < -3) {
        text += number.digits[0];
        if (size > 1) text += decimalSeparator + number.digits.substr(1);
        return text + 'E' + std::to_string(number.exponent - 1);
    }
    text += wholePart(number, '\0');
    if (size > number.exponent) {
        // A negative exponent yields leading zeros from `at()`. For example, digits "1" at
        // exponent -3 give "0001", so the result is "0.0001".
        text += decimalSeparator + digitsFrom(number, number.exponent, size - number.exponent);
    }
    return text;
}

}  // namespace

std::string formatFixed(double value, int decimals, char decimalSeparator, char thousandSeparator) {
    // Infinities and NaN take the general form's "INF", "-INF" and "NAN".
    if (!std::isfinite(value)) return formatGeneral(value, decimalSeparator);
    DecimalDigits number = decimalDigits(value);
    // The digits to keep run up to the last decimal. For example, 0.125 (digits "125", exponent 0)
    // at two decimals keeps 2, and the '5' rounds up to "0.13".
    roundDigits(number, number.exponent + decimals);
    // Checked after rounding, so -0.001 at two decimals prints "0.00" without a sign.
    std::string text = number.negative && !number.digits.empty() ? "-" : "";
    text += wholePart(number, thousandSeparator);
    if (decimals > 0) text += decimalSeparator + digitsFrom(number, number.exponent, decimals);
    return text;
}

std::string formatGeneral(double value, char decimalSeparator) {
    if (!std::isfinite(value)) return nonFinite(value);
    DecimalDigits number = decimalDigits(value);
    // A carry here can raise the exponent to 16, switching the layout to "E" notation.
    roundDigits(number, kGeneralDigits);
    return generalLayout(number, decimalSeparator);
}

std::string formatShortestExact(double value, char decimalSeparator) {
    if (!std::isfinite(value)) return nonFinite(value);
    // No rounding: the shortest digits, up to 17, go straight to the layout.
    return generalLayout(shortestDigits(value), decimalSeparator);
}

}  // namespace rvx
