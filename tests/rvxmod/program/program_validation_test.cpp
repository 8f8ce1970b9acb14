/*
 * Checks validateProgram, which looks at rows up to the first empty rate and returns the first
 * fault it finds. It also checks the number field helpers numberFieldValue and truncateTyped. A
 * rate or duration must be digits with at most one decimal point and at least one digit, with no
 * sign and no blank. A blank duration is reported with its interval number, counted from 1.
 */
#include "rvxmod/program/program_validation.h"

#include <gtest/gtest.h>

#include "rvxmod/program/number_field.h"

namespace rvxmod::program {
namespace {

constexpr const char* kInvalidNumber = "Error: Invalid number format. All digits must be 0-9";

struct ValidationCase {
    const char* name;
    std::vector<ProgramRow> rows;
    const char* error;  // empty: valid
};

// Rows after the first empty rate aren't checked, so "x" and "y" pass. A minus sign is refused
// like any other non-digit, and the third row is reported as interval number 3.
const ValidationCase kCases[] = {
    {"Valid", {{"1", "2", ""}, {"0.5", "0.25", ""}}, ""},
    {"StopsAtTheFirstEmptyRate", {{"1", "2", ""}, {"", "x", ""}, {"y", "1", ""}}, ""},
    {"RateWithALetter", {{"1a", "2", ""}}, kInvalidNumber},
    {"RateWithTwoPoints", {{"1.2.3", "2", ""}}, kInvalidNumber},
    {"RateOnlyAPoint", {{".", "2", ""}}, kInvalidNumber},
    {"NegativeRate", {{"-1", "2", ""}}, kInvalidNumber},
    {"DurationWithABlank", {{"1", "2 ", ""}}, kInvalidNumber},
    {"BlankDurationNamesItsInterval",
     {{"1", "2", ""}, {"1", "2", ""}, {"3", "", ""}},
     "Interval Duration must not be blank for interval number 3"},
};

class ProgramValidation : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ProgramValidation, GivesTheFirstFault) {
    ProgramGrid grid;
    std::ranges::copy(GetParam().rows, grid.rows.begin());
    const rvx::Status status = validateProgram(grid);
    // An empty expected message marks a valid case.
    if (std::string(GetParam().error).empty()) {
        EXPECT_TRUE(status.ok()) << status.error().message;
    } else {
        ASSERT_FALSE(status.ok());
        EXPECT_EQ(status.error().message, GetParam().error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramValidation, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(NumberField, TakesALeadingMinusOnlyWhenAsked) {
    // Without the second argument, a minus sign is refused.
    EXPECT_FALSE(numberFieldValue("-20").has_value());
    EXPECT_EQ(numberFieldValue("-20", true), -20);
    EXPECT_EQ(numberFieldValue("-0.5", true), -0.5);
    // Only one minus is taken, and it must be followed by a number.
    EXPECT_FALSE(numberFieldValue("--2", true).has_value());
    EXPECT_FALSE(numberFieldValue("-", true).has_value());
    EXPECT_FALSE(numberFieldValue("", true).has_value());
}

TEST(NumberField, TruncatesTypedDecimalsWithoutBinaryRoundingSlips) {
    // 0.3 × 10 isn't exactly 3 in binary, yet it still gives 3.
    EXPECT_EQ(truncateTyped(0.3 * 10), 3);
    EXPECT_EQ(truncateTyped(0.57 * 100), 57);  // 56.99999999999999 in binary
    EXPECT_EQ(truncateTyped(4.35 * 10), 43);   // a genuine half is still cut off
    // Values past the range of long long give its largest value.
    EXPECT_EQ(truncateTyped(1e300), std::numeric_limits<long long>::max());
}

}  // namespace
}  // namespace rvxmod::program
