#pragma once

namespace veltrix {

// One run of "Sync Events": the run points and event marks in force, kept so that a project
// replays the same clock corrections on freshly loaded data.
struct SyncPoint {
    int SelRunXY1 = 0;
    int SelRunXY2 = 0;
    int SelPressure = -1;
    int SelCCL = -1;
    int SelSpinner = -1;

    friend bool operator==(const SyncPoint&, const SyncPoint&) = default;
};

}  // namespace veltrix
