/*
 * Builds a tool's identity text from its code and its serial padded to five digits, the form used
 * to name files and to match calibration files to tools.
 */
#include "rvxmod/model/tool_identity.h"

#include "common/fixed_text.h"

namespace rvxmod {

namespace {
constexpr int kSerialDigits = 5;
}  // namespace

std::string fiveDigitSerial(std::int32_t serialNumber) {
    return rvx::PadC(std::to_string(serialNumber), kSerialDigits, true, '0');
}

std::string toolIdentityText(const std::string& code, std::int32_t serialNumber) {
    return code + fiveDigitSerial(serialNumber);
}

std::string toolIdentityText(const ToolObj& tool) {
    return toolIdentityText(tool.ToolCode, tool.SerialNumber);
}

}  // namespace rvxmod
