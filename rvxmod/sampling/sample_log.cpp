/*
 * Builds the text line of one live reading and keeps the sample file those lines go to. create has
 * WriteFileHeader write the RVX header with hours as the time unit, then opens the same file for
 * appending. The constructor fixes the tool chain and the column order from getOutputOrder once,
 * so every appended line has the same columns as that header. append formats a line with
 * sampleLogLine, writes it and flushes at once, and reports a failure with the file's path.
 */
#include "rvxmod/sampling/sample_log.h"

#include "common/text_catalogue.h"
#include "rvxmod/download/rvx_text_format.h"
#include "rvxmod/download/rvx_writer.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod {
namespace {

constexpr int kHourDecimals = 7;
constexpr std::size_t kGap = 5;

std::string tr(const char* english) {
    return rvx::trText("Sample", english);
}

rvx::Error cannotWrite(const std::filesystem::path& path) {
    return rvx::fail(tr("Cannot write the sample file ") + path.string());
}

void appendValue(std::string& line, const LiveReading& reading,
                 const std::optional<std::size_t>& tool, std::size_t row) {
    line.append(kGap, ' ');
    // Each of these gives the null value text: a column with no source tool, a tool index past the
    // reading, or a row the tool did not show. The line therefore keeps its column count.
    const bool shown = tool && *tool < reading.size() && row < reading[*tool].rows.size();
    line += shown ? reading[*tool].rows[row] : std::string(kNullValueText);
}

// The row that shows the revolutions of a tool: the RarodIdirura's third, the Spinner's only one.
std::size_t revolutionsRow(const TToolChain& tools, const std::optional<std::size_t>& source) {
    // With no source tool the row is 0, but appendValue then writes the null value whatever the
    // row.
    return source && tools[*source].ToolType == kRarodIdirura ? 2 : 0;
}

}  // namespace

std::string sampleLogLine(double hours, const LiveReading& reading, const TToolChain& tools,
                          const OutputOrder& order) {
    std::string line;
    appendFixed(line, hours, kHourDecimals);
    // The pressure column's source tool fills two columns, from its rows 0 and 1.
    appendValue(line, reading, order.pressure, 0);
    appendValue(line, reading, order.pressure, 1);
    appendValue(line, reading, order.collars, 0);
    appendValue(line, reading, order.rtd, 0);
    appendValue(line, reading, order.revolutions, revolutionsRow(tools, order.revolutions));
    for (const std::size_t extra : order.extras) {
        // The row count comes from the tool chain's type, not the reading. A reading short of rows
        // therefore still yields the full width, with null values in place of the missing rows.
        const std::size_t rows = displayRowCount(tools[extra].ToolType);
        for (std::size_t row = 0; row < rows; ++row) appendValue(line, reading, extra, row);
    }
    // The file is opened in binary mode, so CR LF is written as it stands on every platform.
    line += "\r\n";
    return line;
}

SampleLog::SampleLog(std::filesystem::path path, const TToolChain& tools)
    : path_(std::move(path)), tools_(tools), order_(getOutputOrder(tools)) {}

rvx::Result<SampleLog> SampleLog::create(const std::filesystem::path& path,
                                         const ConnectedToolString& toolString, bool realValues,
                                         rvx::DateTime start, const RvxOutputOptions& options) {
    // The time column holds hours since the start whatever the download's time preference, so
    // the units line says so too.
    RvxOutputOptions hours = options;
    hours.time = TimeColumn::Hours;
    if (!WriteFileHeader(path, toolString.ToolChain, realValues, start, toolString.Memory, hours))
        return cannotWrite(path);
    SampleLog log(path, toolString.ToolChain);
    // The file is opened in append mode after the header is written, so reading lines follow the
    // header rather than overwrite it.
    log.out_.open(path, std::ios::binary | std::ios::app);
    if (!log.out_) return cannotWrite(path);
    return log;
}

rvx::Status SampleLog::append(double hours, const LiveReading& reading) {
    const std::string line = sampleLogLine(hours, reading, tools_, order_);
    out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    // The stream state is tested only after the flush, so a failure that shows up on flush is
    // reported as well.
    out_.flush();
    if (!out_) return cannotWrite(path_);
    return rvx::ok();
}

}  // namespace rvxmod
