/*
 * Checks that appendLasValue writes each double exactly as snprintf with %11.3f does, for edge
 * values and for many random ones.
 */
#include "veltrix/merge/las_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace veltrix {
namespace {

std::string printed(double value) {
    // 512 bytes hold even 1e300 written with three decimals, over 300 characters.
    char text[512];
    std::snprintf(text, sizeof text, "%11.3f", value);
    return text;
}

std::string appended(double value) {
    std::string text;
    appendLasValue(text, value);
    return text;
}

TEST(LasValue, WritesWhatPrintfWritesForEdgeValues) {
    // Covers signed zero, halfway cases at the third decimal, values wider than the field, the
    // smallest subnormal, the infinities and NaN.
    for (const double value : {0.0,
                               -0.0,
                               -999.25,
                               100.0,
                               0.0005,
                               0.0015,
                               2.675,
                               -2.675,
                               1.0005,
                               0.00049999999,
                               -0.0001,
                               123456789.0125,
                               9999999.9995,
                               1e15,
                               -1e20,
                               1e300,
                               5e-324,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::nan("")}) {
        EXPECT_EQ(appended(value), printed(value)) << value;
    }
}

TEST(LasValue, WritesWhatPrintfWritesForRandomLogValues) {
    // A fixed seed keeps the 100,000 draws the same on every run.
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> magnitude(-6, 7);
    std::uniform_int_distribution<int> sign(0, 1);
    std::uniform_int_distribution<long> thousandths(-100'000'000, 100'000'000);
    for (int i = 0; i < 100'000; ++i) {
        // Magnitudes range from 10^-6 to 10^7, with either sign.
        const double anywhere = (sign(random) ? -1 : 1) * std::pow(10.0, magnitude(random));
        // ASSERT stops at the first mismatch, so one fault does not print thousands of failures.
        ASSERT_EQ(appended(anywhere), printed(anywhere)) << anywhere;
        // Values near a step of the log's 3 decimals: the ties printf rounds to even.
        const double onTheGrid = static_cast<double>(thousandths(random)) / 1000.0 + 0.0005;
        ASSERT_EQ(appended(onTheGrid), printed(onTheGrid)) << onTheGrid;
    }
}

}  // namespace
}  // namespace veltrix
