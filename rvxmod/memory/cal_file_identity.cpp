#include "rvxmod/memory/cal_file_identity.h"

namespace rvxmod::memory {

CalFileIdentity ExtractCalDateAndSerial(std::string_view fileText) {
    const std::string_view line = fileText.substr(0, fileText.find_first_of("\r\n"));
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) return {std::string(line), {}};
    return {std::string(line.substr(0, comma)), std::string(line.substr(comma + 1))};
}

}  // namespace rvxmod::memory
