#include "veltrix/data/tool_string.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

TEST(ToolString, StartsWithTheDepthReferenceAndNumbersNewBarsByCount) {
    ToolString tools;
    tools.addBar("Pressure");
    tools.addBar("Spinner", 1.5, 2.5);
    ASSERT_EQ(tools.bars().size(), 3u);
    EXPECT_EQ(tools.bars()[0].label, "Depth");
    EXPECT_EQ(tools.bars()[0].bottom, 0.0);
    EXPECT_EQ(tools.bars()[1].order, 1.0);
    EXPECT_EQ(tools.bars()[2].order, 2.0);
    EXPECT_EQ(tools.bars()[2].top, 1.5);

    tools.reset();
    ASSERT_EQ(tools.bars().size(), 1u);
    EXPECT_EQ(tools.bars()[0].label, "Depth");
}

TEST(ToolString, SensorOffsetsComeFromTheLastBarOfEachSensorLabel) {
    ToolString tools;
    tools.bars()[0].bottom = 99;  // the reference never offsets anything
    tools.addBar("Pressure", 0, 10);
    tools.addBar("Collar Locator", 0, 2.1);
    tools.addBar("Gamma", 0, 7);  // not a sensor the merge knows
    tools.addBar("Pressure", 0, 12);

    const SensorOffsets offsets = sensorOffsets(tools);
    EXPECT_EQ(offsets.pressure, 12.0);
    EXPECT_EQ(offsets.ccl, 2.1);
    EXPECT_EQ(offsets.temperature, 0.0);
    EXPECT_EQ(offsets.rtd, 0.0);
    EXPECT_EQ(offsets.spinner, 0.0);
}

}  // namespace
}  // namespace veltrix
