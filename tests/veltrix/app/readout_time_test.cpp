/*
 * Checks how readoutTime shows a record time that a file keeps as hours with five decimals. With
 * the default form it must land on the exact second, and a form with milliseconds shows the stored
 * value to the millisecond.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "common/date_format.h"
#include "common/date_time.h"
#include "veltrix/app/chart_support.h"

namespace veltrix {
namespace {

constexpr rvx::DateTime kStart = 45306.0;  // 15 January 2024, midnight

// The time of a record k seconds after the start as a file keeps it: hours with five decimals.
rvx::DateTime storedAsHours(int seconds) {
    char text[32];
    // Five decimals of an hour are 0.036 s apart, so the stored time can fall just short of the
    // second: 3 s becomes 10.00083 h, which is about 10:00:02.988.
    std::snprintf(text, sizeof text, "%.5f", 10.0 + seconds / 3600.0);
    return kStart + std::strtod(text, nullptr) / 24.0;
}

TEST(ReadoutTime, RecordsOneSecondApartShowEverySecondOnce) {
    const rvx::FormatSettings locale;
    EXPECT_EQ(readoutTime(storedAsHours(3), locale), QStringLiteral("01/15/2024 10:00:03"));
    for (int second = 0; second < 3600; ++second) {
        const rvx::DateTime exact =
            rvx::encodeDateTime({2024, 1, 15, 10, second / 60, second % 60, 0});
        ASSERT_EQ(readoutTime(storedAsHours(second), locale).toStdString(),
                  rvx::formatDateTime("", exact, locale))
            << "second " << second;
    }
}

TEST(ReadoutTime, AFormShowingMillisecondsKeepsThem) {
    rvx::FormatSettings locale;
    locale.longTimeFormat = "hh:nn:ss.zzz";
    EXPECT_EQ(readoutTime(storedAsHours(3), locale), QStringLiteral("01/15/2024 10:00:02.988"));
}

}  // namespace
}  // namespace veltrix
