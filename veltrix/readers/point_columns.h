#pragma once

#include <cstddef>
#include <vector>

#include "veltrix/data/data_set.h"

namespace veltrix {

// The points of one data set while a file is read, as plain arrays; they become a data set with
// its own time column once the file is read (gauge data sets never share times: event
// synchronisation moves the times of each one on its own).
class PointColumns {
public:
    // Room for one point per data line, so the arrays grow without copying.
    void reserve(std::size_t lines);
    void add(double time, double value) {
        times_.push_back(time);
        values_.push_back(value);
    }
    std::size_t size() const { return values_.size(); }

    // Room reserved for lines that brought no point (null values) is given back first.
    DataSet toDataSet();

private:
    std::vector<double> times_;
    std::vector<double> values_;
};

}  // namespace veltrix
