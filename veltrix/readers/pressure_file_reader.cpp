#include "veltrix/readers/pressure_file_reader.h"

#include <algorithm>

#include "common/date_parse.h"
#include "common/number_parse.h"
#include "common/text_catalogue.h"
#include "veltrix/readers/data_line_loop.h"
#include "veltrix/readers/gauge_start.h"
#include "veltrix/readers/header_text.h"
#include "veltrix/readers/point_columns.h"

namespace veltrix {
namespace {

constexpr const char* kContext = "GaugeFile";

// Lines up to the one that is shorter than 2 characters or begins with "Time" are skipped (that
// one too); the gauge layout has one more line before its units.
void skipToUnitsLine(LineCursor& lines, bool recorderLayout) {
    while (!lines.atEnd()) {
        const std::string_view line = rvx::trim(lines.next());
        // The line that ends the loop has already been taken from the cursor; if the text runs out
        // first, the loop simply ends.
        if (line.size() < 2 || line.starts_with("Time")) break;
    }
    if (!recorderLayout) lines.next();
}

}  // namespace

GaugeFileRead readPressureText(std::string_view text, const GaugeReadContext& context,
                               std::string_view fileName) {
    GaugeFileRead read;
    read.kind = DataKind::Pressure;
    LineCursor lines(text);
    const std::string_view firstLine = lines.next();
    read.recorderLayout = firstLine.find("Recorder") != std::string_view::npos;
    FileDateRules dates = fileDateRulesOf(context);
    std::string_view startLine = firstLine;
    if (read.recorderLayout) {
        dates.order = rvx::dateOrderOf(rvx::trim(startAfterColon(lines.next())));
        startLine = lines.next();
    }
    std::string startText = startAfterColon(startLine);
    // Every list separator in the start text becomes a blank before the start is parsed.
    std::ranges::replace(startText, context.listSeparator, ' ');
    // When takeStart refuses the start, the read is returned before any data line is read, so it
    // carries no data sets.
    if (!takeStart(read, startText, dates, rvx::trText(kContext, "Incompatible date format"))) {
        return read;
    }

    skipToUnitsLine(lines, read.recorderLayout);
    const char separator = read.recorderLayout ? ',' : ' ';
    // A units line with fewer tokens than asked for yields empty views, so those units come out
    // empty.
    LineTokens units(lines.next(), separator);
    read.timeUnitToken = std::string(units.next());
    read.units.pressure = withoutParentheses(units.next());
    read.units.temperature = withoutParentheses(units.next());

    PointColumns pressure;
    PointColumns temperature;
    // Room for every line of the file is more than the data lines need; toDataSet gives the excess
    // back when over a quarter is unused (capacity 1000, 700 points: 700 < 750, so it shrinks).
    const std::size_t lineCount = lineCountOf(text);
    pressure.reserve(lineCount);
    temperature.reserve(lineCount);
    const LineTimeConverter time(timeUnitOf(read.timeUnitToken, TimeTokenReader::Pressure),
                                 read.start, dates, context.decimalSeparator);
    const std::string timeHeading = rvx::trText(kContext, "Incopatible Time format ");
    read.stop = readDataLines(
        {lines, separator, time, timeHeading, fileName},
        [&](LineTokens& tokens, rvx::DateTime at) -> std::optional<std::string_view> {
            // A line adds its points only when all its values are numbers.
            const std::string_view pressureText = tokens.next();
            const std::optional<double> value =
                rvx::parseDoubleEitherSeparator(pressureText, context.decimalSeparator);
            if (!value) return pressureText;
            const std::string_view temperatureText = tokens.next();
            std::optional<double> degrees;
            // An empty temperature token means a pressure-only line, so temperature can end up
            // with fewer points than pressure.
            if (!temperatureText.empty()) {
                degrees =
                    rvx::parseDoubleEitherSeparator(temperatureText, context.decimalSeparator);
                // A bad temperature stops the line before pressure is added, so neither column
                // gets a point from it.
                if (!degrees) return temperatureText;
                temperature.add(at, *degrees);
            }
            pressure.add(at, *value);
            return std::nullopt;
        });
    read.Pressure = pressure.toDataSet();
    read.Temperature = temperature.toDataSet();
    return read;
}

}  // namespace veltrix
