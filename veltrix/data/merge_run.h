#pragma once

#include <vector>

namespace veltrix {

// The value of a missing reading in merge records and LAS files.
inline constexpr double kNullValue = -999.25;

// One depth step of a merge run. The field order is fixed: time, depth, then the readings.
struct MergeRecord {
    double time = 0;  // date-time the tool passed the depth
    double depth = 0;
    double speed = kNullValue;
    double tension = kNullValue;
    double pressure = kNullValue;
    double temperature = kNullValue;
    double ccl = kNullValue;
    double rtd = kNullValue;
    double spinner = kNullValue;
    double pseudoDensity = kNullValue;
    double differentialTemperature = kNullValue;
};

// The records of the selected run, one per depth step, in the order they were computed.
struct MergeRun {
    std::vector<MergeRecord> records;
    // Signed depth step the records were computed with: run direction × depth interval. The LAS
    // STEP line reports this, not an interval changed afterwards.
    double step = 0;

    bool empty() const { return records.empty(); }
};

}  // namespace veltrix
