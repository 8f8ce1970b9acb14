/*
 * Turns a mouse depth on the gradient plot into three status-bar texts. The pressure series is
 * searched first and the temperature series only when pressure has no point that deep. The index
 * found is then applied to both series, and a series too short for that index gives an empty text.
 */
#include "veltrix/gradients/gradient_readout.h"

#include <algorithm>
#include <vector>

#include "common/number_format.h"
#include "common/text_catalogue.h"

namespace veltrix {
namespace {

// Linear scan from the front, so with unsorted depths the answer is the first match in vector
// order, not the nearest depth.
std::optional<std::size_t> firstNotShallower(const std::vector<GradientPoint>& points,
                                             double depth) {
    const auto found = std::ranges::find_if(
        points, [depth](const GradientPoint& point) { return point.depth >= depth; });
    if (found == points.end()) return std::nullopt;
    return static_cast<std::size_t>(found - points.begin());
}

}  // namespace

std::optional<GradientReadout> gradientReadout(const GradientPlot& plot, double depth,
                                               const JobUnits& units,
                                               const rvx::FormatSettings& locale) {
    std::optional<std::size_t> index = firstNotShallower(plot.pressure, depth);
    // Picked before the fallback search, so `found` is the series the index came from and the
    // depth text is read there. Example: pressure depths {100, 200} and mouse at 250 give no
    // pressure hit, so `found` is temperature.
    const std::vector<GradientPoint>& found = index ? plot.pressure : plot.temperature;
    if (!index) index = firstNotShallower(plot.temperature, depth);
    if (!index) return std::nullopt;
    const auto number = [&](double value) {
        return rvx::formatFixed(value, 2, locale.decimalSeparator, locale.thousandSeparator);
    };
    const auto valueAt = [&](const std::vector<GradientPoint>& points, const char* label,
                             const std::string& unit) {
        // The index belongs to one series, so the other may not reach it.
        return *index < points.size()
                   ? rvx::trText("Gradients", label) + number(points[*index].value) + " " + unit
                   : std::string();
    };
    return GradientReadout{
        valueAt(plot.pressure, "Press Grad: ", units.pressure),
        valueAt(plot.temperature, "Temp Grad: ", units.temperature),
        rvx::trText("Gradients", "Depth: ") + number(found[*index].depth) + " " + units.depth};
}

}  // namespace veltrix
