/*
 * Walks a depth record forward and times the passage of each target depth. Each pass call advances
 * the shared cursor index_ past points that have not yet reached the target, so calls must come in
 * the run's order. Passage time is interpolated linearly in depth, and speed linearly in time,
 * between the reached point and the nearest earlier distinct one.
 */
#include "veltrix/merge/depth_crossing.h"

#include "veltrix/data/merge_run.h"

namespace veltrix {

DepthCrossing::DepthCrossing(const DataSet& depth, const DataSet& speed, std::size_t startIndex,
                             std::size_t endIndex, int direction)
    : depthSet_(depth),
      speedSet_(speed),
      time_(depthSet_.xs()),
      depth_(depthSet_.ys()),
      speed_(speedSet_.ys()),
      end_(endIndex),
      direction_(direction),
      index_(startIndex) {}

bool DepthCrossing::goesOnBefore(double endTime) const {
    return index_ + 1 < time_.size() && time_[index_] < endTime;
}

bool DepthCrossing::shortOf(double recorded, double depth) const {
    return direction_ > 0 ? recorded < depth : recorded > depth;
}

double DepthCrossing::speedAt(std::size_t index) const {
    return index < speed_.size() ? speed_[index] : kNullValue;
}

std::optional<std::size_t> DepthCrossing::earlierDistinct(std::size_t e) const {
    // Counts j down from e - 1 to 0.
    for (std::size_t j = e; j-- > 0;) {
        if (depth_[j] != depth_[e] && time_[j] != time_[e]) return j;
    }
    return std::nullopt;
}

std::optional<DepthCrossing::Passage> DepthCrossing::pass(double depth) {
    const std::size_t last = time_.size() - 1;
    // A point is unusable while it is short of the target in the run's direction, or when it reads
    // exactly zero.
    auto unusable = [&](std::size_t i) { return shortOf(depth_[i], depth) || depth_[i] == 0; };
    while (index_ < last && index_ <= end_ && unusable(index_)) ++index_;
    const std::size_t e = index_;
    // The scan stopped at the last point or past end_ without reaching the depth.
    if (e > end_ || unusable(e)) return std::nullopt;

    const std::optional<std::size_t> earlier = earlierDistinct(e);
    if (!earlier) {
        // Every earlier point shares the depth or the time of this one: the passage is here.
        return Passage{time_[e], speedAt(e)};
    }
    const std::size_t j = *earlier;
    // Example: j at time 10, depth 100 and e at time 20, depth 110 with target 105 give time 15.
    // Speeds 2 and 4 then give speed 3.
    const double time =
        time_[j] + (depth - depth_[j]) * (time_[e] - time_[j]) / (depth_[e] - depth_[j]);
    const double speedJ = speedAt(j);
    const double speedE = speedAt(e);
    const double speed =
        speedJ == kNullValue || speedE == kNullValue
            ? kNullValue
            : speedJ + (time - time_[j]) * (speedE - speedJ) / (time_[e] - time_[j]);
    return Passage{time, speed};
}

}  // namespace veltrix
