/*
 * Builds the three warning texts of gauge and RVX readers from translated pieces. The parser's
 * message and the file name are inserted untranslated.
 */
#include "veltrix/readers/gauge_messages.h"

#include "common/text_catalogue.h"
#include "veltrix/readers/line_location.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "GaugeFile";

std::string linePrefix(std::size_t lineNumber) {
    return rvx::trText(kContext, "Line ") + std::to_string(lineNumber) + ": ";
}

}  // namespace

std::string startDateMessage(std::string_view heading, const std::string& parserMessage) {
    return std::string(heading) + "\n" + parserMessage + "\n" +
           rvx::trText(kContext, "Please double check Date Format on Utilities");
}

std::string lineTimeMessage(std::string_view heading, std::string_view fileName,
                            std::size_t lineNumber, const std::string& parserMessage) {
    // lineLocation ends with ": ", so the parser's message follows on the same line as the
    // location.
    return std::string(heading) + "\n" + lineLocation(fileName, lineNumber) + parserMessage;
}

std::string lineValueMessage(std::string_view fileName, std::size_t lineNumber,
                             std::string_view token) {
    // An empty token means the column had nothing; otherwise the token is quoted, as in "'1.2x' is
    // not a valid number".
    const std::string problem = token.empty() ? rvx::trText(kContext, "a value is missing")
                                              : '\'' + std::string(token) + "' " +
                                                    rvx::trText(kContext, "is not a valid number");
    return rvx::trText(kContext, "invalid value found in file") + " " + std::string(fileName) +
           "\n" + linePrefix(lineNumber) + problem + ". " +
           rvx::trText(kContext, "The points before this line were kept.");
}

}  // namespace veltrix
