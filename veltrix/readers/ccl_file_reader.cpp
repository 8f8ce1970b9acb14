/*
 * Parses a CCL/RTD text into CCL and BHT data sets. The start comes from the first line, and the
 * header is skipped up to the units line. The shared data-line loop then turns each line into a
 * time and one or two values. The units line decides whether a CCL column exists, and that choice
 * sets both the units and how each line is split.
 */
#include "veltrix/readers/ccl_file_reader.h"

#include "common/number_parse.h"
#include "common/text_catalogue.h"
#include "veltrix/readers/data_line_loop.h"
#include "veltrix/readers/gauge_start.h"
#include "veltrix/readers/header_text.h"
#include "veltrix/readers/point_columns.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "GaugeFile";

// Lines 2 and 3, then every line up to and including the first empty one, then the column
// titles.
void skipToUnitsLine(LineCursor& lines) {
    lines.next();
    lines.next();
    // Lines are consumed up to and including the first whitespace-only line, stopping at the end
    // of the text. The next() call after the loop drops the column titles, so the caller's next
    // line is the units line.
    while (!lines.atEnd() && !rvx::trim(lines.next()).empty()) {
    }
    lines.next();
}

}  // namespace

GaugeFileRead readCclText(std::string_view text, const GaugeReadContext& context,
                          std::string_view fileName) {
    GaugeFileRead read;
    read.kind = DataKind::Ccl;
    LineCursor lines(text);
    const FileDateRules dates = fileDateRulesOf(context);
    if (!takeStartOfFirstLine(read, lines, dates)) return read;
    skipToUnitsLine(lines);
    LineTokens units(lines.next(), ' ');
    read.timeUnitToken = std::string(units.next());
    const std::string_view second = units.next();
    const std::string_view third = units.next();
    // Three tokens mean time, CCL and RTD. With only two, the second token is the RTD unit and the
    // CCL unit stays empty.
    read.hasCclColumn = !third.empty();
    read.units.ccl = read.hasCclColumn ? withoutParentheses(second) : std::string();
    read.units.rtd = withoutParentheses(read.hasCclColumn ? third : second);

    PointColumns ccl;
    PointColumns bht;
    const std::size_t lineCount = lineCountOf(text);
    // One point per line of text is an upper bound on the number of data points.
    if (read.hasCclColumn) ccl.reserve(lineCount);
    bht.reserve(lineCount);
    const LineTimeConverter time(timeUnitOf(read.timeUnitToken, TimeTokenReader::CclRtd),
                                 read.start, dates, context.decimalSeparator);
    const std::string timeHeading = rvx::trText(kContext, "Incompatible Time format ");
    read.stop = readDataLines(
        {lines, ' ', time, timeHeading, fileName},
        [&](LineTokens& tokens, rvx::DateTime at) -> std::optional<std::string_view> {
            std::optional<double> count;
            if (read.hasCclColumn) {
                const std::string_view countText = tokens.next();
                count = rvx::parseDoubleEitherSeparator(countText, context.decimalSeparator);
                // Returning the bad token lets the loop report it; nothing is added for that line.
                if (!count) return countText;
            }
            // The temperature is the whole rest of the line, not a single token.
            const std::string_view degreesText = tokens.rest();
            const std::optional<double> degrees =
                rvx::parseDoubleEitherSeparator(degreesText, context.decimalSeparator);
            if (!degrees) return degreesText;
            // The first CCL point is 0 whatever its count. For example, counts 5, 7 and 9 with a
            // gain of 2 give 0, 14 and 18.
            if (count) ccl.add(at, ccl.size() == 0 ? 0.0 : *count * context.cclGain);
            bht.add(at, *degrees);
            return std::nullopt;
        });
    read.CCL = ccl.toDataSet();
    read.BHT = bht.toDataSet();
    return read;
}

}  // namespace veltrix
