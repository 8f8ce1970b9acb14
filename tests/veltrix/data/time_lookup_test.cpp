#include "veltrix/data/time_lookup.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

TEST(IndexAtOrAfterTime, FirstPointNotEarlierInFileOrderElseTheLast) {
    // Times as a depth record gives them; a repeated time answers its first point.
    const DataSet set(makeColumn({10.0, 20.0, 20.0, 30.0}), makeColumn({1.0, 2.0, 3.0, 4.0}));
    struct Case {
        double time;
        std::size_t expected;
    };
    for (const Case& c : {Case{0.0, 0}, Case{10.0, 0}, Case{15.0, 1}, Case{20.0, 1}, Case{30.0, 3},
                          Case{99.0, 3}}) {
        EXPECT_EQ(indexAtOrAfterTime(set, c.time), c.expected) << c.time;
    }
    EXPECT_EQ(indexAtOrAfterTime(DataSet{}, 10.0), std::nullopt);
}

}  // namespace
}  // namespace veltrix
