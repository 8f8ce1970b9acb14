#pragma once

#include "common/date_time.h"

namespace veltrix {

// The run the user picked on the merge chart: its two depth points by time and by index into
// `Depth_m`.
struct MergeSelection {
    // Number of run points picked so far.
    static constexpr int kNoPoint = 0;
    static constexpr int kStartPicked = 1;
    static constexpr int kRunDefined = 2;

    // Times of the start and end point; 0 = none.
    rvx::DateTime SelPoint1 = 0;
    rvx::DateTime SelPoint2 = 0;
    // Indices of the start and end point in `Depth_m`.
    int SelRunXY1 = 0;
    int SelRunXY2 = 0;
    int state = kNoPoint;

    bool runDefined() const { return state == kRunDefined; }
};

// Gauge samples marked as the event that belongs to the run's end point; -1 = none.
struct EventMarks {
    static constexpr int kNone = -1;

    // Index into `Pressure_m` and `Temp_m`.
    int SelPressure = kNone;
    // Index into `CCL_m` and `RTD_m`.
    int SelCCL = kNone;
    // Index into `Spinner_m`.
    int SelSpinner = kNone;
};

}  // namespace veltrix
