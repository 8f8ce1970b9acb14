/*
 * Keeps the ordered table of tool bars and derives each sensor's depth offset from it. reset and
 * addBar build the table with bar 0 as the Depth reference. updateOrder re-sorts the bars after it
 * by their order values, and sensorOffsets reads the bottoms by label.
 */
#include "veltrix/data/tool_string.h"

#include <algorithm>
#include <utility>

namespace veltrix {

void ToolString::reset() {
    bars_.clear();
    addBar(std::string(kDepthBarLabel));
}

void ToolString::addBar(std::string label, double top, double bottom) {
    // The new bar's order is its index: with the reference alone, the first added bar gets 1.
    const auto order = static_cast<double>(bars_.size());
    bars_.push_back(ToolBar{std::move(label), top, bottom, order});
}

void ToolString::updateOrder() {
    // The reference bar is pinned at order 0 and never enters the sort.
    bars_.front().order = 0;
    for (std::size_t i = 1; i < bars_.size(); ++i) {
        // Selection by exchange: of equal orders the first found moves up.
        const auto smallest =
            std::min_element(bars_.begin() + static_cast<std::ptrdiff_t>(i), bars_.end(),
                             [](const ToolBar& a, const ToolBar& b) { return a.order < b.order; });
        // The smallest remaining order is swapped into row i and renumbered, e.g. orders 0, 3, 1.5
        // become rows Depth, the 1.5 bar, the 3 bar, with orders 0, 1, 2.
        std::iter_swap(bars_.begin() + static_cast<std::ptrdiff_t>(i), smallest);
        bars_[i].order = static_cast<double>(i);
    }
}

SensorOffsets sensorOffsets(const ToolString& tools) {
    SensorOffsets offsets;
    const auto& bars = tools.bars();
    // Bar 0, the reference, is skipped.
    for (std::size_t i = 1; i < bars.size(); ++i) {
        const ToolBar& bar = bars[i];
        if (bar.label == kPressureBarLabel) offsets.pressure = bar.bottom;
        if (bar.label == kTemperatureBarLabel) offsets.temperature = bar.bottom;
        if (bar.label == kCclBarLabel) offsets.ccl = bar.bottom;
        if (bar.label == kRtdBarLabel) offsets.rtd = bar.bottom;
        if (bar.label == kSpinnerBarLabel) offsets.spinner = bar.bottom;
    }
    return offsets;
}

}  // namespace veltrix
