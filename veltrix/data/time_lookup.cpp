#include "veltrix/data/time_lookup.h"

#include <algorithm>

#include "veltrix/data/nearest_point.h"

namespace veltrix {

// Finds the first point at or after a time; the min keeps any result past the end on the last
// index.
std::optional<std::size_t> indexAtOrAfterTime(const DataSet& set, rvx::DateTime time) {
    if (set.empty()) return std::nullopt;
    return std::min(firstAtOrAfter(set.xs(), time, false), set.size() - 1);
}

}  // namespace veltrix
