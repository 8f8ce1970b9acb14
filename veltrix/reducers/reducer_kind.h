#pragma once

#include <string>

namespace veltrix {

// The three plot reducers: one design, three variants.
enum class ReducerKind { Depth, Pressure, Ccl };

// What tells the variants apart in the window and the save dialog.
struct ReducerDescription {
    std::string caption;
    std::string fileFilter;
    std::string extension;  // without the dot
    std::string proposedName;
};

ReducerDescription describeReducer(ReducerKind kind);

}  // namespace veltrix
