#pragma once

#include <string>
#include <vector>

namespace veltrix {

struct WellInfoRow {
    std::string label;
    std::string value;
};

// What a load writes into the well information grid.
struct WellInfoChanges {
    // Rows to append, in order.
    std::vector<WellInfoRow> appended;
    // Values for existing rows found by their label in upper case; a grid without such a row is
    // left as it is.
    std::vector<WellInfoRow> updated;
    // Whether the grid's test date follows the new start.
    bool refreshTestDate = false;
};

}  // namespace veltrix
