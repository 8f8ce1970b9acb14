#include "veltrix/merge/las_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace veltrix {
namespace {

constexpr std::size_t kWidth = 11;

void appendPadded(std::string& text, const char* digits, std::size_t length) {
    if (length < kWidth) text.append(kWidth - length, ' ');
    text.append(digits, length);
}

// The exact way: correct for every value, but slow.
void appendExactly(std::string& text, double value) {
    std::array<char, 400> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                       std::chars_format::fixed, 3);
    appendPadded(text, digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
}

}  // namespace

void appendLasValue(std::string& text, double value) {
    // Thousandths by one multiplication. Its error is far below half a thousandth unless the
    // value lies next to a rounding tie or is huge; those take the exact way.
    const double thousandths = std::abs(value) * 1000.0;
    const double fraction = thousandths - std::floor(thousandths);
    const double doubt = 1e-9 + thousandths * 1e-15;
    if (!(thousandths < 1e15) || std::abs(fraction - 0.5) < doubt) {
        appendExactly(text, value);
        return;
    }
    auto rounded = static_cast<std::uint64_t>(std::llround(thousandths));
    std::array<char, 24> digits{};
    std::size_t at = digits.size();
    for (int decimal = 0; decimal < 3; ++decimal) {
        digits[--at] = static_cast<char>('0' + rounded % 10);
        rounded /= 10;
    }
    digits[--at] = '.';
    do {
        digits[--at] = static_cast<char>('0' + rounded % 10);
        rounded /= 10;
    } while (rounded != 0);
    // printf keeps the sign of a negative value that rounds to zero ("-0.000").
    if (std::signbit(value)) digits[--at] = '-';
    appendPadded(text, digits.data() + at, digits.size() - at);
}

}  // namespace veltrix
