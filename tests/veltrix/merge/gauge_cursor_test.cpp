/*
 * Tests GaugeCursor, which reads a linearly interpolated value from one gauge series at a
 * date-time, given a run start, and answers kNullValue where no value may be read. The cursor
 * keeps the index it last reached, so each case reads its points in the listed order and the
 * expected values depend on that order.
 */
#include "veltrix/merge/gauge_cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/veltrix/merge/merge_test_job.h"
#include "veltrix/data/merge_run.h"

namespace veltrix {
namespace {

using testing::dayAt;
using testing::timeSeries;

struct Read {
    double second;
    double value;  // kNullValue where nothing may be read
};

struct CursorCase {
    const char* name;
    std::vector<double> seconds;
    std::vector<double> values;
    double runStart;
    std::vector<Read> reads;
};

class GaugeReads : public ::testing::TestWithParam<CursorCase> {};

TEST_P(GaugeReads, InterpolateFromThePreviousIndexReached) {
    const CursorCase& c = GetParam();
    // Seconds become date-times through dayAt, for both the series and the run start.
    GaugeCursor cursor(timeSeries(c.seconds, c.values), dayAt(c.runStart));
    for (const Read& read : c.reads) {
        const double value = cursor.readAt(dayAt(read.second)).value;
        if (read.value == kNullValue) {
            EXPECT_EQ(value, kNullValue) << "at " << read.second << " s";
        } else {
            // A date-time resolves about a microsecond.
            EXPECT_NEAR(value, read.value, 1e-4) << "at " << read.second << " s";
        }
    }
}

// Worked cases: in SpansSamplesWithinOneStep the read at 25 s runs from 100 at 10 s to 300 at 30
// s, 100 + 200 × 15 / 20 = 250, skipping the 900. DuplicateTimesAtTheStart gives 1 + 12 × 5 / 10 =
// 7 from the first sample. DuplicateTimesBeforeTheRunStart gives 2.5 between the last 0 s sample
// and the first 10 s one, then 3 + 2 × 5 / 10 = 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, GaugeReads,
    ::testing::Values(
        CursorCase{"BetweenSamples", {0, 10, 20}, {0, 100, 300}, 0, {{5, 50}, {15, 200}}},
        CursorCase{"OnASample", {0, 10, 20}, {0, 100, 300}, 0, {{10, 100}, {20, 300}}},
        // The sample at 20 s falls within one step: the line runs from 10 s to 30 s.
        CursorCase{"SpansSamplesWithinOneStep",
                   {0, 10, 20, 30},
                   {0, 100, 900, 300},
                   0,
                   {{5, 50}, {25, 250}}},
        CursorCase{"BeforeTheFirstSample", {10, 20}, {1, 2}, 0, {{5, kNullValue}, {15, 1.5}}},
        CursorCase{"AfterTheLastSample", {0, 10}, {1, 2}, 0, {{10, 2}, {11, kNullValue}}},
        CursorCase{
            "DuplicateTimesAtTheStart", {0, 0, 0, 10}, {1, 2, 3, 13}, 0, {{0, kNullValue}, {5, 7}}},
        // Read back in time over samples sharing one time: nothing to interpolate between.
        CursorCase{"DuplicateTimesReadBackwards",
                   {0, 0},
                   {1, 2},
                   0,
                   {{5, kNullValue}, {0, 2}, {-1, kNullValue}}},
        CursorCase{"DuplicateTimesBeforeTheRunStart",
                   {0, 0, 10, 10, 20},
                   {1, 2, 3, 4, 5},
                   5,
                   {{5, 2.5}, {15, 4}}},
        CursorCase{"OneSampleIsNoData", {5}, {1}, 0, {{5, kNullValue}}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace veltrix
