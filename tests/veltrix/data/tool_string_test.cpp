/*
 * Tests ToolString, the ordered list of tool bars that starts with the Depth reference, and
 * sensorOffsets, which reads each sensor's offset from that list. addBar appends a bar numbered by
 * the current bar count, reset goes back to the reference alone, and updateOrder sorts by the
 * order values typed into the bars and then renumbers them. A bar's label, top and bottom stay
 * together through a sort.
 */
#include "veltrix/data/tool_string.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrix {
namespace {

// Without positions, addBar gives Pressure order 1. Given 1.5 and 2.5, the Spinner bar gets order
// 2 and top 1.5.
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

// When a label repeats, the later bar wins, so Pressure gives 12, not 10. Each offset is the bar's
// bottom value, and a sensor with no bar gives 0.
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

// Collects the bar labels in list order so whole orderings can be compared.
std::vector<std::string> labelsOf(const ToolString& tools) {
    std::vector<std::string> labels;
    for (const ToolBar& bar : tools.bars()) labels.push_back(bar.label);
    return labels;
}

// Typed orders 3, 1 and 2 sort the added bars into Collar Locator, Spinner, Pressure. Depth,
// though typed 9, stays first, and the orders then become 0 to 3.
TEST(ToolString, UpdateOrderSortsByTypedOrderAndRenumbersKeepingTheReferenceFirst) {
    ToolString tools;
    tools.addBar("Pressure", 0, 10);
    tools.addBar("Collar Locator", 1, 2);
    tools.addBar("Spinner", 2, 3);
    tools.bars()[0].order = 9;
    tools.bars()[1].order = 3;
    tools.bars()[2].order = 1;
    tools.bars()[3].order = 2;

    tools.updateOrder();
    EXPECT_EQ(labelsOf(tools),
              (std::vector<std::string>{"Depth", "Collar Locator", "Spinner", "Pressure"}));
    for (std::size_t i = 0; i < tools.bars().size(); ++i) {
        EXPECT_EQ(tools.bars()[i].order, static_cast<double>(i));
    }
    // Positions travel with their labels.
    EXPECT_EQ(tools.bars()[3].bottom, 10.0);
    EXPECT_EQ(tools.bars()[1].top, 1.0);
}

// Spinner, typed -1, lands right after Depth, which stays first. The two bars left at 5, RTD and
// Pressure, come out as Pressure then RTD.
TEST(ToolString, UpdateOrderWithEqualOrdersTakesTheFirstFound) {
    ToolString tools;
    tools.addBar("RTD");
    tools.addBar("Pressure");
    tools.addBar("Spinner");
    for (ToolBar& bar : tools.bars()) bar.order = 5;
    tools.bars()[3].order = -1;  // typed below the reference: still after it

    tools.updateOrder();
    EXPECT_EQ(labelsOf(tools), (std::vector<std::string>{"Depth", "Spinner", "Pressure", "RTD"}));
}

}  // namespace
}  // namespace veltrix
