#pragma once

#include <cstddef>
#include <optional>

#include "common/date_time.h"
#include "veltrix/data/data_set.h"

namespace veltrix {

// The time look-ups of stops and job log rows (time to depth, time to pressure sample): no
// interpolation. The index of the first point whose time is at or after `time`, searched from the
// first point in file order; the last point when none is that late. Nothing for an empty set.
std::optional<std::size_t> indexAtOrAfterTime(const DataSet& set, rvx::DateTime time);

}  // namespace veltrix
