/*
 * Checks and reads the Program page's number fields, takes the whole part of typed products with a
 * small nudge for rounding, and formats values to one decimal. isNumberField and numberFieldValue
 * share one rule: the text must be non-empty, use only digits and points, and parse as a number.
 */
#include "rvxmod/program/number_field.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "common/number_parse.h"

namespace rvxmod::program {

namespace {
constexpr std::string_view kNumberCharacters = "0123456789.";
constexpr double kTypedRoundingSlack = 4 * DBL_EPSILON;
}  // namespace

bool isNumberField(std::string_view text) {
    return numberFieldValue(text).has_value();
}

std::optional<double> numberFieldValue(std::string_view text, bool allowMinus) {
    // Only one leading minus is taken. The recursive call disallows another, so "--1" fails.
    if (allowMinus && text.starts_with('-')) {
        const auto magnitude = numberFieldValue(text.substr(1));
        if (!magnitude) return std::nullopt;
        return -*magnitude;
    }
    const bool numberCharacters = !text.empty() && std::ranges::all_of(text, [](char c) {
        return kNumberCharacters.find(c) != std::string_view::npos;
    });
    if (!numberCharacters) return std::nullopt;
    return rvx::parseDouble(text, '.');
}

long long truncateTyped(double value) {
    // The value is scaled up by a few epsilons before flooring. For example, 56.99999999999999
    // becomes slightly above 57, so its floor is 57.
    const double whole = std::floor(value * (1 + kTypedRoundingSlack));
    constexpr auto kLargest = std::numeric_limits<long long>::max();
    // Values at or above the largest long long return it, which avoids an out-of-range conversion.
    if (whole >= static_cast<double>(kLargest)) return kLargest;
    return static_cast<long long>(whole);
}

std::string oneDecimal(double value) {
    return rvx::formatFixed(value, 1);
}

}  // namespace rvxmod::program
