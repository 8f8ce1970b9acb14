/*
 * Tests the number parsers. parseDouble accepts surrounding spaces, a sign and an exponent, with
 * only the given decimal separator, and parseDoubleEitherSeparator accepts either mark.
 * parseInteger refuses anything that is not a whole number within the target type's range.
 */
#include "common/number_parse.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rvx {
namespace {

TEST(ParseDouble, ReadsNumbersWithTheGivenDecimalSeparator) {
    EXPECT_EQ(parseDouble("1.5"), 1.5);
    EXPECT_EQ(parseDouble("1,5", ','), 1.5);
    EXPECT_EQ(parseDouble("  -2.5e3 "), -2500.0);
    EXPECT_EQ(parseDouble("+3"), 3.0);
    EXPECT_EQ(parseDouble("1,5E-3", ','), 1.5e-3);
    EXPECT_EQ(parseDouble("-999.25"), -999.25);
}

// Grouping, hex, infinity, NaN and out-of-range exponents all give nullopt rather than a partial
// value.
TEST(ParseDouble, RefusesAnythingButAPlainNumber) {
    for (const char* text :
         {"", " ", "1.5x", "1,000.5", "1 000", "inf", "nan", "1e999", "+-1", "--1", "0x10", "."}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseDouble(text), std::nullopt);
    }
    // With ',' as the separator the dot is no decimal mark, so 1.5 is refused.
    EXPECT_EQ(parseDouble("1.5", ','), std::nullopt);
}

TEST(ParseDoubleEitherSeparator, ReadsTheLocaleSeparatorAndTheOtherOne) {
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        EXPECT_EQ(parseDoubleEitherSeparator("1.5", separator), 1.5);
        EXPECT_EQ(parseDoubleEitherSeparator("-2,25E1", separator), -22.5);
        EXPECT_EQ(parseDoubleEitherSeparator("7", separator), 7.0);
        // Both marks in one number are refused.
        EXPECT_EQ(parseDoubleEitherSeparator("1.5,2", separator), std::nullopt);
        EXPECT_EQ(parseDoubleEitherSeparator("", separator), std::nullopt);
    }
}

TEST(ParseInteger, ReadsWholeNumbersThatFitTheType) {
    EXPECT_EQ(parseInteger<int>("42"), 42);
    EXPECT_EQ(parseInteger<int>(" -7 "), -7);
    EXPECT_EQ(parseInteger<int>("+5"), 5);
    EXPECT_EQ(parseInteger<std::uint16_t>("65535"), 65535);
    for (const char* text : {"", "4.2", "12a", "0x10", "+-5", "99999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parseInteger<int>(text), std::nullopt);
    }
    // Range is checked against the type: 65535 fits uint16_t but 65536 does not, and unsigned
    // types refuse negatives.
    EXPECT_EQ(parseInteger<std::uint16_t>("65536"), std::nullopt);
    EXPECT_EQ(parseInteger<std::uint16_t>("-1"), std::nullopt);
}

}  // namespace
}  // namespace rvx
