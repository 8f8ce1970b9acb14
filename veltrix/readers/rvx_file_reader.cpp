/*
 * Turns the text of an RVX data file into five data sets. readHeaderBlock consumes the header and
 * returns its start text, which takeStart parses. The column titles line is skipped and the units
 * line fills the time unit and five value units. Each data line must then carry five numbers after
 * its time. A bad token makes the line add nothing and is returned to readDataLines; a good line
 * adds one point to each column whose value is not kRvxNullValue.
 */
#include "veltrix/readers/rvx_file_reader.h"

#include <array>

#include "common/number_parse.h"
#include "common/text_catalogue.h"
#include "veltrix/readers/data_line_loop.h"
#include "veltrix/readers/gauge_start.h"
#include "veltrix/readers/header_text.h"
#include "veltrix/readers/point_columns.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "GaugeFile";

// The five fixed value columns, in file order.
enum Column { PressureColumn, TemperatureColumn, CclColumn, RtdColumn, SpinnerColumn, kColumns };

bool isStartLine(std::string_view line) {
    return line.starts_with("Start") || line.starts_with("Comie") || line.starts_with("Begin");
}

// The header block ends at its first line of at most one character; the last start line in it
// gives the start text (none when there is none).
std::string readHeaderBlock(LineCursor& lines) {
    std::string startText;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        // A blank or one-character line ends the header and is consumed, so the next line is the
        // column titles.
        if (rvx::trim(line).size() <= 1) break;
        // A later start line overwrites an earlier one; with none, takeStart gets an empty text.
        if (isStartLine(line)) startText = startAfterColon(line);
    }
    return startText;
}

void readUnitsLine(std::string_view line, GaugeFileRead& read) {
    LineTokens units(line, ' ');
    read.timeUnitToken = std::string(units.next());
    read.units.pressure = withoutParentheses(units.next());
    read.units.temperature = withoutParentheses(units.next());
    read.units.ccl = withoutParentheses(units.next());
    read.units.rtd = withoutParentheses(units.next());
    // Units of further columns follow on the same line; the spinner's is the sixth token.
    read.units.spinner = withoutParentheses(units.next());
}

}  // namespace

GaugeFileRead readRvxText(std::string_view text, const GaugeReadContext& context,
                          std::string_view fileName) {
    GaugeFileRead read;
    read.kind = DataKind::Rvx;
    read.hasCclColumn = true;
    LineCursor lines(text);
    FileDateRules dates = fileDateRulesOf(context);
    // Only this reader sets yearFirstWhenWritten on top of the job's date rules.
    dates.yearFirstWhenWritten = true;
    if (!takeStart(read, readHeaderBlock(lines), dates,
                   rvx::trText(kContext, "Incompatible date format"))) {
        return read;
    }
    lines.next();  // column titles
    // The units line is read with blanks as separator; any unit past the line's tokens comes out
    // empty.
    readUnitsLine(lines.next(), read);

    std::array<PointColumns, kColumns> columns;
    const std::size_t lineCount = lineCountOf(text);
    for (PointColumns& column : columns) column.reserve(lineCount);
    const LineTimeConverter time(timeUnitOf(read.timeUnitToken, TimeTokenReader::Rvx), read.start,
                                 dates, context.decimalSeparator);
    const std::string timeHeading = rvx::trText(kContext, "Incopatible Time format ");
    read.stop =
        readDataLines({lines, ' ', time, timeHeading, fileName},
                      [&](LineTokens& tokens, rvx::DateTime at) -> std::optional<std::string_view> {
                          // All five values are parsed before any is added, so a line with a bad
                          // token anywhere leaves every column untouched.
                          std::array<double, kColumns> values{};
                          for (double& value : values) {
                              const std::string_view token = tokens.next();
                              const std::optional<double> number =
                                  rvx::parseDoubleEitherSeparator(token, context.decimalSeparator);
                              if (!number) return token;
                              value = *number;
                          }
                          for (std::size_t column = 0; column < kColumns; ++column) {
                              // Nulls are skipped per column. Example: pressure 3000, temperature
                              // 80, CCL 12, RTD at the null value, spinner 4: RTD gets no point,
                              // and the other four do, CCL as 12 times the gain.
                              if (values[column] == kRvxNullValue) continue;
                              // The gain is applied after the null test, so a null CCL is never
                              // scaled into a number that looks real.
                              const double gain = column == CclColumn ? context.cclGain : 1.0;
                              columns[column].add(at, values[column] * gain);
                          }
                          return std::nullopt;
                      });
    read.Pressure = columns[PressureColumn].toDataSet();
    read.Temperature = columns[TemperatureColumn].toDataSet();
    read.CCL = columns[CclColumn].toDataSet();
    read.BHT = columns[RtdColumn].toDataSet();
    read.Spinner = columns[SpinnerColumn].toDataSet();
    return read;
}

}  // namespace veltrix
