#include "veltrix/merge/gauge_cursor.h"

#include <algorithm>

#include "veltrix/data/merge_run.h"

namespace veltrix {

GaugeCursor::GaugeCursor(const DataSet& series, double runStart)
    : series_(series), x_(series_.xs()), y_(series_.ys()) {
    if (!hasData()) return;
    const auto first = std::ranges::find_if(x_, [runStart](double t) { return t >= runStart; });
    index_ = std::min(static_cast<std::size_t>(first - x_.begin()), x_.size() - 1);
}

GaugeCursor::Reading GaugeCursor::readAt(double time) {
    if (!hasData()) return {kNullValue, false};
    std::size_t previous = index_;
    const bool previousAfterTime = x_[previous] > time;
    const std::size_t last = x_.size() - 1;
    while (index_ < last && x_[index_] < time) ++index_;
    const std::size_t i = index_;
    // Before the first sample, or past the last one: nothing was measured then.
    if (i == 0 || x_[i] < time) return {kNullValue, previousAfterTime};
    while (previous > 0 && x_[previous] == x_[i]) --previous;
    if (x_[previous] == x_[i]) {
        // Every sample up to here shares one time: only that very moment has a value.
        return {time == x_[i] ? y_[i] : kNullValue, previousAfterTime};
    }
    const double value =
        y_[previous] + (time - x_[previous]) * (y_[i] - y_[previous]) / (x_[i] - x_[previous]);
    return {value, previousAfterTime};
}

}  // namespace veltrix
