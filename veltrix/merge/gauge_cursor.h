#pragma once

#include <cstddef>
#include <span>

#include "veltrix/data/data_set.h"

namespace veltrix {

// One gauge data set read along a run, at increasing times. Its running index only moves forward;
// a value is interpolated from the index reached at the previous read to the one reached now, so
// when several samples fall within one depth step the line spans them.
class GaugeCursor {
public:
    // The running index starts at the first sample at or after the run start (at most the last).
    GaugeCursor(const DataSet& series, double runStart);

    struct Reading {
        double value;
        // The sample the previous read reached lies after the time asked for.
        bool previousAfterTime;
    };

    // The value at the time, or the null value when the gauge has fewer than two samples or the
    // time lies before its first or after its last sample.
    Reading readAt(double time);

    // Fewer than two samples give no values at all.
    bool hasData() const { return x_.size() > 1; }
    std::size_t runningIndex() const { return index_; }

private:
    DataSet series_;  // keeps the columns alive
    std::span<const double> x_;
    std::span<const double> y_;
    std::size_t index_ = 0;
};

}  // namespace veltrix
