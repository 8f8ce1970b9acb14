#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "veltrix/data/data_set.h"

namespace veltrix {

// Follows the depth record (`Depth_m` with its `Speed_m`) through a run and finds the moment it
// passed each depth of the run.
class DepthCrossing {
public:
    // The run goes from point `startIndex` to point `endIndex`; direction +1 deeper, -1 shallower.
    DepthCrossing(const DataSet& depth, const DataSet& speed, std::size_t startIndex,
                  std::size_t endIndex, int direction);

    // The run goes on while the point reached is before the last point and before the end time.
    bool goesOnBefore(double endTime) const;

    struct Passage {
        double time;
        double speed;
    };
    // Moves to the first point that reaches the depth (a depth of exactly 0 never counts) and
    // interpolates the time and speed of the passage from the nearest earlier point that differs
    // in depth and time. None when no point up to the end point reaches the depth: the run ends
    // there instead of running on into the next pass.
    std::optional<Passage> pass(double depth);

private:
    bool shortOf(double recorded, double depth) const;
    double speedAt(std::size_t index) const;
    // The nearest point before `e` that differs from it both in depth and in time.
    std::optional<std::size_t> earlierDistinct(std::size_t e) const;

    DataSet depthSet_;  // keep the columns alive
    DataSet speedSet_;
    std::span<const double> time_;
    std::span<const double> depth_;
    std::span<const double> speed_;
    std::size_t end_;
    int direction_;
    std::size_t index_;
};

}  // namespace veltrix
