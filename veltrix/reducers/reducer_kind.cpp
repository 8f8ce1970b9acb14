/*
 * Maps each reducer kind to the caption, file filter, extension and proposed file name used by the
 * window and the save dialog, with the user-visible texts looked up under "Reducer" in the text
 * catalogue.
 */
#include "veltrix/reducers/reducer_kind.h"

#include "common/text_catalogue.h"

namespace veltrix {
namespace {

std::string text(const char* english) {
    return rvx::trText("Reducer", english);
}

}  // namespace

ReducerDescription describeReducer(ReducerKind kind) {
    switch (kind) {
        case ReducerKind::Depth:
            return {text("Depth Plot Reducer"), text("Depth files (*.dep)"), "dep",
                    "ReduDepth.dep"};
        case ReducerKind::Pressure:
            return {text("Pressure & Temperature Plot Reducer"), text("Pressure files (*.rec)"),
                    "rec", "ReduPress.rec"};
        case ReducerKind::Ccl:
            break;
    }
    // Ccl breaks out of the switch to reach this return, so any value outside the other two cases
    // also gets the CCL description.
    return {text("CCL Plot Reducer"), text("CCL files (*.rec)"), "rec", "ReduDepth.rec"};
}

}  // namespace veltrix
