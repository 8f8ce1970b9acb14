#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrix {

// One tool of the job's tool string: where it sits below the depth reference, in depth units.
struct ToolBar {
    std::string label;
    double top = 0;
    // The merge shifts the readings of the tool's sensor by this distance.
    double bottom = 0;
    // Row order that "Update Order" sorts by; a new bar gets the bar count before it.
    double order = 0;
};

// Bar labels the readers add, one per sensor kind found in a file.
inline constexpr std::string_view kDepthBarLabel = "Depth";
inline constexpr std::string_view kPressureBarLabel = "Pressure";
inline constexpr std::string_view kTemperatureBarLabel = "Temperature";
inline constexpr std::string_view kCclBarLabel = "Collar Locator";
inline constexpr std::string_view kRtdBarLabel = "RTD";
inline constexpr std::string_view kSpinnerBarLabel = "Spinner";

// The tools of the job in table order. Bar 0 is always the "Depth" reference at 0.
class ToolString {
public:
    ToolString() { reset(); }

    // Back to the reference bar alone (start-up, Clear, before a project replaces the table).
    void reset();
    // Appends a bar with order = the bar count before it.
    void addBar(std::string label, double top = 0, double bottom = 0);
    // "Update Order": the bars after the reference are sorted by their typed Tool Order, then
    // every bar's order becomes its row. The reference stays first whatever order it was given.
    void updateOrder();

    const std::vector<ToolBar>& bars() const { return bars_; }
    std::vector<ToolBar>& bars() { return bars_; }

private:
    std::vector<ToolBar> bars_;
};

// Tool Bottom of each sensor's bar in depth units; 0 for a sensor the string does not hold.
struct SensorOffsets {
    double pressure = 0;
    double temperature = 0;
    double ccl = 0;
    double rtd = 0;
    double spinner = 0;
};

// The offsets the merge applies with "Use Tool String": from bar 1 on, a bar whose label names
// a sensor gives that sensor its bottom; a later bar of the same label replaces an earlier one.
// Other labels (a project may hold any) are ignored.
SensorOffsets sensorOffsets(const ToolString& tools);

}  // namespace veltrix
