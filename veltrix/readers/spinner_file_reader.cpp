#include "veltrix/readers/spinner_file_reader.h"

#include "common/number_parse.h"
#include "common/text_catalogue.h"
#include "veltrix/readers/data_line_loop.h"
#include "veltrix/readers/gauge_start.h"
#include "veltrix/readers/header_text.h"
#include "veltrix/readers/point_columns.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "GaugeFile";
constexpr int kLinesBeforeUnits = 4;

}  // namespace

GaugeFileRead readSpinnerText(std::string_view text, const GaugeReadContext& context,
                              std::string_view fileName) {
    GaugeFileRead read;
    read.kind = DataKind::Spinner;
    LineCursor lines(text);
    const FileDateRules dates = fileDateRulesOf(context);
    // A start that cannot be taken returns the read before any data line, with no spinner points.
    if (!takeStartOfFirstLine(read, lines, dates)) return read;
    for (int i = 0; i < kLinesBeforeUnits; ++i) lines.next();
    const auto [timeToken, unit] = firstToken(lines.next());
    read.timeUnitToken = std::string(timeToken);
    read.units.spinner = withoutParentheses(unit);

    PointColumns spinner;
    spinner.reserve(lineCountOf(text));
    const LineTimeConverter time(timeUnitOf(read.timeUnitToken, TimeTokenReader::Spinner),
                                 read.start, dates, context.decimalSeparator);
    const std::string timeHeading = rvx::trText(kContext, "Incopatible Time format ");
    read.stop =
        readDataLines({lines, ' ', time, timeHeading, fileName},
                      [&](LineTokens& tokens, rvx::DateTime at) -> std::optional<std::string_view> {
                          // The rate is the whole trimmed rest of the line, not one token; when it
                          // does not parse, that whole rest is returned as the failing text.
                          const std::string_view rateText = tokens.rest();
                          const std::optional<double> rate =
                              rvx::parseDoubleEitherSeparator(rateText, context.decimalSeparator);
                          if (!rate) return rateText;
                          spinner.add(at, *rate);
                          return std::nullopt;
                      });
    read.Spinner = spinner.toDataSet();
    return read;
}

}  // namespace veltrix
