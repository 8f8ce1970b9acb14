/*
 * Replaces the start written in a data file and chooses how a start is written. withNewStartTime
 * walks the text line by line and asks keptPrefix which part of each line to keep. It appends the
 * new start after that part, copies every other byte as it is, and reports nothing when no line
 * changed. rewriteStartTime reads the file, applies withNewStartTime and writes the result back
 * with writeFileAtomically.
 */
#include "veltrix/readers/start_time_rewrite.h"

#include "common/date_format.h"
#include "common/text_catalogue.h"
#include "common/text_file.h"
#include "veltrix/readers/depth_file_kind.h"
#include "veltrix/readers/depth_file_reader.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "StartTimes";

bool isStartLine(std::string_view line) {
    return line.starts_with("Start") || line.starts_with("Comie") || line.starts_with("Begin");
}

// The part of a line kept before the new start, or nothing for a line that is not changed.
std::optional<std::string> keptPrefix(std::string_view line) {
    if (isStartLine(line)) {
        const std::size_t colon = line.find(':');
        // A start line without a colon is left unchanged.
        if (colon == std::string_view::npos) return std::nullopt;
        return std::string(line.substr(0, colon + 1));
    }
    if (line.starts_with("Input")) {
        const std::size_t extension = line.find(".dpt");
        if (extension == std::string_view::npos) return std::nullopt;
        // Example: "Input a.dpt old" keeps "Input a.dpt " and the new start replaces "old".
        return std::string(line.substr(0, extension + 4)) + " ";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> withNewStartTime(std::string_view text, std::string_view newStart) {
    std::string result;
    // The 64 extra bytes leave room for new starts longer than the text they replace.
    result.reserve(text.size() + 64);
    bool changed = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::size_t contentEnd = end == std::string_view::npos ? text.size() : end;
        // A trailing "\r" is left out of the line so keptPrefix sees only its text; the append
        // after the if puts it back.
        if (contentEnd > 0 && text[contentEnd - 1] == '\r') --contentEnd;
        const std::string_view line = text.substr(0, contentEnd);
        // lineEnd includes the "\n"; for a last line without one it is the text's end.
        const std::size_t lineEnd = end == std::string_view::npos ? text.size() : end + 1;
        if (const std::optional<std::string> prefix = keptPrefix(line)) {
            result += *prefix;
            result += newStart;
            changed = true;
        } else {
            result += line;
        }
        // Copies the line end exactly as found: "\r\n", "\n" or nothing.
        result += text.substr(contentEnd, lineEnd - contentEnd);
        text.remove_prefix(lineEnd);
    }
    if (!changed) return std::nullopt;
    return result;
}

rvx::Status rewriteStartTime(const std::filesystem::path& path, std::string_view newStart) {
    const rvx::Result<std::string> text = rvx::readTextFile(path);
    if (!text) return text.error();
    const std::optional<std::string> rewritten = withNewStartTime(*text, newStart);
    if (!rewritten) {
        return rvx::fail(rvx::trText(kContext, "No start line to change was found in ") +
                         path.string());
    }
    return rvx::writeFileAtomically(path, *rewritten);
}

std::string startTextForFile(rvx::DateTime start, DateOrder order,
                             const rvx::FormatSettings& locale) {
    return rvx::formatDateTime(datePattern(order, '/') + " hh:nn:ss", start, locale);
}

// Depth files take their order from the file's kind; pressure, CCL and spinner files fall through
// to the job's order.
DateOrder fileDateOrder(DataKind kind, const std::filesystem::path& path, DateOrder jobOrder) {
    switch (kind) {
        case DataKind::Depth:
            return dateOrderOf(depthFileKindOf(path), jobOrder);
        case DataKind::Rvx:
            return DateOrder::YearMonthDay;
        case DataKind::Pressure:
        case DataKind::Ccl:
        case DataKind::Spinner:
            break;
    }
    return jobOrder;
}

}  // namespace veltrix
