/*
 * Tests three double formatters. formatFixed takes a set number of decimals and optional thousands
 * grouping, and formatGeneral prints fifteen significant digits with E notation outside a middle
 * range. formatShortestExact keeps as many digits as needed to read back exactly. Each formatter
 * runs against a table of expected strings, and round trips through parseDouble with both decimal
 * separators check that the text reads back.
 */
#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/number_parse.h"

namespace rvx {
namespace {

// A '\0' thousand separator means no grouping in these cases.
struct FixedCase {
    double value;
    int decimals;
    char decimalSeparator;
    char thousandSeparator;
    const char* expected;
};

// Rounding works on the stored binary value, hence 2.675 gives 2.67. A negative value that rounds
// to zero prints no minus sign, and rounding can carry into a new group, as 999.995 becomes
// 1,000.00.
const FixedCase kFixedCases[] = {
    {14.3, 2, '.', '\0', "14.30"},
    {0.125, 2, '.', '\0', "0.13"},  // an exact half rounds away from zero
    {2.675, 2, '.', '\0', "2.67"},  // stored as 2.67499999...
    {-0.125, 2, '.', '\0', "-0.13"},
    {-0.001, 2, '.', '\0', "0.00"},
    {0.5, 0, '.', '\0', "1"},
    {0.0, 3, '.', '\0', "0.000"},
    {0.004, 2, '.', '\0', "0.00"},
    {0.005, 2, '.', '\0', "0.01"},
    {999.995, 2, '.', ',', "1,000.00"},
    {1234567.891, 2, '.', ',', "1,234,567.89"},
    {-1234.5, 0, '.', ',', "-1,235"},
    {100.0, 0, '.', ',', "100"},
    {123456.0, 1, '.', ',', "123,456.0"},
    {1234.5, 3, ',', '.', "1.234,500"},
    {1e20, 2, '.', ',', "100,000,000,000,000,000,000.00"},
};

TEST(FormatFixed, RoundsAndGroupsTheWholePart) {
    for (const FixedCase& test : kFixedCases) {
        // The expected string labels any failing entry.
        SCOPED_TRACE(test.expected);
        EXPECT_EQ(
            formatFixed(test.value, test.decimals, test.decimalSeparator, test.thousandSeparator),
            test.expected);
    }
}

struct GeneralCase {
    double value;
    const char* expected;
};

// Plain notation holds from 0.0001 up to fifteen integer digits. Beyond that, as with 1E-5 and
// 999999999999999.9 rounding to 1E15, the exponent form is used with no plus sign or zero padding,
// and trailing zeros are cut.
const GeneralCase kGeneralCases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {100.0, "100"},
    {-2.5, "-2.5"},
    {0.1, "0.1"},
    {0.1 + 0.2, "0.3"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {1234567890.123456789, "1234567890.12346"},
    {123456789012345.0, "123456789012345"},
    {999999999999999.9, "1E15"},
    {1234567890123456.0, "1.23456789012346E15"},
    {1e20, "1E20"},
    {-1e100, "-1E100"},
    {0.0001, "0.0001"},
    {0.00012, "0.00012"},
    {0.00001, "1E-5"},
    {1.5e-7, "1.5E-7"},
    {4.42615029219009e-5, "4.42615029219009E-5"},
    {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    {-std::numeric_limits<double>::infinity(), "-INF"},
};

TEST(FormatGeneral, ShortestFormWithFifteenSignificantDigits) {
    for (const GeneralCase& test : kGeneralCases) {
        SCOPED_TRACE(test.expected);
        EXPECT_EQ(formatGeneral(test.value), test.expected);
    }
    // The separator argument changes the decimal mark in both the plain and the exponent form.
    EXPECT_EQ(formatGeneral(14.3, ','), "14,3");
    EXPECT_EQ(formatGeneral(1.5e-7, ','), "1,5E-7");
}

TEST(FormatGeneral, ReadsBackWithTheSameSeparatorToFifteenDigits) {
    for (const double value : {98.6, -14.3, 6.89476, 1e-9, 12345.678901234567, 3.0e300}) {
        for (const char separator : {'.', ','}) {
            const std::string text = formatGeneral(value, separator);
            SCOPED_TRACE(text);
            const std::optional<double> parsed = parseDouble(text, separator);
            ASSERT_TRUE(parsed.has_value());
            // The tolerance is relative to the value, so it scales from 1e-9 to 3e300.
            EXPECT_NEAR(*parsed, value, std::fabs(value) * 5e-15);  // half a unit in the 15th digit
        }
    }
}

TEST(FormatShortestExact, GeneralLayoutWithTheDigitsThatReadBackExactly) {
    // A date-time a hair past a whole millisecond: 15 digits would read back a different time.
    const double selectionTime = 44927.5 + 1.0 / 86400000 / 3;
    const struct {
        double value;
        const char* expected;
    } cases[] = {{0.1, "0.1"},
                 {0.05, "0.05"},
                 {-999.25, "-999.25"},
                 {0.1 + 0.2, "0.30000000000000004"},
                 {1.0, "1"},
                 {0.0, "0"},
                 {1e20, "1E20"},
                 {1.5e-7, "1.5E-7"},
                 {1234567890123456.7, "1.2345678901234568E15"},
                 {44927.5, "44927.5"}};
    for (const auto& c : cases) EXPECT_EQ(formatShortestExact(c.value), c.expected);
    EXPECT_EQ(formatShortestExact(14.3, ','), "14,3");
    // Here the round trip must be exact, unlike the tolerance allowed for formatGeneral.
    for (const double value : {selectionTime, 2.0 / 3, 6.02214076e23, -1.7e-300, 98.6}) {
        for (const char separator : {'.', ','}) {
            const std::string text = formatShortestExact(value, separator);
            SCOPED_TRACE(text);
            EXPECT_EQ(parseDouble(text, separator), value);
        }
    }
    // Shows the selection time needs more than fifteen digits: formatGeneral's text reads back as
    // a different double.
    EXPECT_NE(parseDouble(formatGeneral(selectionTime)), selectionTime);
}

}  // namespace
}  // namespace rvx
