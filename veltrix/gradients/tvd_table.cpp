/*
 * Survey table captions and its point count, kept within 1..1000.
 */
#include "veltrix/gradients/tvd_table.h"

#include <algorithm>

namespace veltrix {

const std::array<const char*, TvdTable::columnCount>& TvdTable::headers() {
    static const std::array<const char*, columnCount> captions = {"Measured Depth",
                                                                  "True Vertical Depth"};
    return captions;
}

void TvdTable::setPointCount(int points) {
    // Clamps rather than refuses, so 0 gives 1 point and 5000 gives 1000.
    setRowCount(std::clamp(points, minPoints, maxPoints));
}

}  // namespace veltrix
