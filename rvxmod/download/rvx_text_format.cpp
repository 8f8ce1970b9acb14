/*
 * Appends numbers and times as text to a caller's string. appendFixed rounds a double to fixed
 * decimals from its 18 significant digits. It falls back to rvx::formatFixed for non-finite
 * values, negative decimals or more than 48 kept digits. appendInteger uses std::to_chars, and
 * appendRealTime writes the decoded date and time as zero-padded fields.
 */
#include "rvxmod/download/rvx_text_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "common/number_format.h"

namespace rvxmod {
namespace {

constexpr int kSignificantDigits = 18;
constexpr int kMostKeptDigits = 48;

// |value| as 0.d1 d2 ... d18 x 10^pointPosition, correctly rounded from the binary value.
struct SignificantDigits {
    std::array<char, kSignificantDigits> digits{};
    int pointPosition = 0;
};

// Scientific std::to_chars with 17 digits after the point writes d.ddd...e followed by a signed
// exponent. The point is dropped, and the exponent is raised by one so that the point sits before
// the first digit. Example: 123.45 gives digits 12345 and pointPosition 3.
SignificantDigits significantDigits(double magnitude) {
    std::array<char, 40> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                    std::chars_format::scientific, kSignificantDigits - 1)
                          .ptr;
    SignificantDigits result;
    result.digits[0] = text[0];
    std::copy_n(text.data() + 2, kSignificantDigits - 1, result.digits.data() + 1);
    const char* exponent = text.data() + kSignificantDigits + 2;  // after "d.ddd...e"
    // std::from_chars does not accept a leading plus sign, so the plus is stepped over.
    if (*exponent == '+') ++exponent;
    std::from_chars(exponent, end, result.pointPosition);
    ++result.pointPosition;
    return result;
}

}  // namespace

void appendFixed(std::string& out, double value, int decimals) {
    const SignificantDigits number = significantDigits(std::fabs(value));
    // kept counts the digits to the left of the rounding point: 123.45 with 1 decimal keeps 3 + 1
    // = 4 digits.
    const int kept = number.pointPosition + decimals;
    if (!std::isfinite(value) || decimals < 0 || kept > kMostKeptDigits) {
        out += rvx::formatFixed(value, decimals);
        return;
    }
    // The kept digits, from the first significant one, rounded half away from zero.
    std::array<char, kMostKeptDigits + 1> digits{};
    int count = std::max(kept, 0);
    std::fill_n(digits.data() + 1, count, '0');
    std::copy_n(number.digits.data(), std::min(count, kSignificantDigits), digits.data() + 1);
    int pointPosition = number.pointPosition;
    char* first = digits.data() + 1;
    // The first dropped digit decides the rounding. At 5 or more, the kept digits are incremented
    // with carry, and a carry out of all nines puts a 1 in the spare front slot. Example: 9.96 to
    // 1 decimal keeps 99, the dropped 6 makes it 100 with pointPosition 2, and the result is 10.0.
    if (kept >= 0 && kept < kSignificantDigits &&
        number.digits[static_cast<std::size_t>(kept)] >= '5') {
        char* digit = first + count - 1;
        while (digit >= first && *digit == '9') *digit-- = '0';
        if (digit >= first) {
            ++*digit;
        } else {
            *--first = '1';
            ++count;
            ++pointPosition;
        }
    }
    // The minus sign is written only when some kept digit is nonzero: -0.004 with 2 decimals gives
    // 0.00.
    const bool nonZero = std::any_of(first, first + count, [](char d) { return d != '0'; });
    if (std::signbit(value) && nonZero) out += '-';
    const int whole = std::clamp(pointPosition, 0, count);
    if (whole == 0)
        out += '0';
    else
        out.append(first, static_cast<std::size_t>(whole));
    if (decimals == 0) return;
    out += '.';
    // For a value below 0.1, -pointPosition zeros follow the point before the first kept digit,
    // capped at the decimals asked for.
    const int leadingZeros = std::min(std::max(-pointPosition, 0), decimals);
    out.append(static_cast<std::size_t>(leadingZeros), '0');
    out.append(first + whole, static_cast<std::size_t>(decimals - leadingZeros));
}

void appendInteger(std::string& out, std::int64_t value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

void appendRealTime(std::string& out, rvx::DateTime value) {
    const rvx::CivilDateTime civil = rvx::decodeDateTime(value);
    const auto digits = [&out](int number, int width) {
        std::array<char, 8> text{};
        // Each field is zero-padded to its width by filling digits from the right.
        for (int i = width - 1; i >= 0; --i, number /= 10)
            text[static_cast<std::size_t>(i)] = static_cast<char>('0' + number % 10);
        out.append(text.data(), static_cast<std::size_t>(width));
    };
    digits(civil.year, 4);
    out += '/';
    digits(civil.month, 2);
    out += '/';
    digits(civil.day, 2);
    out += ' ';
    digits(civil.hour, 2);
    out += ':';
    digits(civil.minute, 2);
    out += ':';
    digits(civil.second, 2);
    out += ':';
    digits(civil.millisecond, 3);
}

}  // namespace rvxmod
