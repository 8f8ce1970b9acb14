#include "veltrix/readers/line_location.h"

#include "common/text_catalogue.h"

namespace veltrix {

std::string lineLocation(std::string_view fileName, std::size_t lineNumber) {
    constexpr const char* kContext = "DataFile";
    return rvx::trText(kContext, "Line ") + std::to_string(lineNumber) + " " +
           rvx::trText(kContext, "of") + " " + std::string(fileName) + ": ";
}

}  // namespace veltrix
