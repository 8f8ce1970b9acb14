#pragma once

#include <array>

#include "veltrix/data/text_grid.h"

namespace veltrix {

// The survey of a deviated well: one row per point, measured depth against true vertical depth.
// The row count is the number of TVD points.
class TvdTable : public TextGrid<2> {
public:
    enum Column { MeasuredDepthColumn, TrueVerticalDepthColumn };
    static constexpr int minPoints = 1;
    static constexpr int maxPoints = 1000;
    static constexpr int defaultPoints = 5;

    static const std::array<const char*, columnCount>& headers();

    TvdTable() : TextGrid(defaultPoints) {}

    int pointCount() const { return rowCount(); }
    // Clamped to 1..1000; points beyond the count are dropped, new points are empty.
    void setPointCount(int points);
};

}  // namespace veltrix
