#include "veltrix/readers/point_columns.h"

#include <utility>

namespace veltrix {

void PointColumns::reserve(std::size_t lines) {
    times_.reserve(lines);
    values_.reserve(lines);
}

DataSet PointColumns::toDataSet() {
    // A quarter of unused room costs less than copying the arrays once more.
    if (values_.size() < values_.capacity() / 4 * 3) {
        times_.shrink_to_fit();
        values_.shrink_to_fit();
    }
    return DataSet(makeColumn(std::move(times_)), makeColumn(std::move(values_)));
}

}  // namespace veltrix
