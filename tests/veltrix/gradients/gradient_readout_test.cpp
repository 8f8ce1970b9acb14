#include "veltrix/gradients/gradient_readout.h"

#include <gtest/gtest.h>

namespace veltrix {
namespace {

TEST(GradientReadout, FirstPointNotShallowerThanTheMouseElseTheTemperatureSeries) {
    GradientPlot plot;
    plot.pressure = {{1500.5, 1000.0}, {2750.25, 2000.0}};
    plot.temperature = {{60.0, 1000.0}, {75.5, 2000.0}, {90.0, 3000.0}};
    JobUnits units;
    units.pressure = "psi";
    units.temperature = "degF";
    const rvx::FormatSettings locale;

    const auto middle = gradientReadout(plot, 1200.0, units, locale);
    ASSERT_TRUE(middle);
    EXPECT_EQ(middle->pressure, "Press Grad: 2,750.25 psi");
    EXPECT_EQ(middle->temperature, "Temp Grad: 75.50 degF");
    EXPECT_EQ(middle->depth, "Depth: 2,000.00  ft");  // the unit text has its own leading blank

    // Below the last pressure point only the temperature series has one.
    const auto deep = gradientReadout(plot, 2500.0, units, locale);
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->pressure, "");
    EXPECT_EQ(deep->temperature, "Temp Grad: 90.00 degF");
    EXPECT_EQ(deep->depth, "Depth: 3,000.00  ft");

    EXPECT_FALSE(gradientReadout(plot, 3500.0, units, locale));
}

}  // namespace
}  // namespace veltrix
