#include <cmath>
#include <iostream>
#include <optional>
#include <string>

#include "common/date_format.h"
#include "common/date_parse.h"
#include "common/number_format.h"
#include "veltrix/cli/cli_commands.h"
#include "veltrix/readers/depth_file_reader.h"
#include "veltrix/readers/gauge_file_reader.h"
#include "veltrix/readers/start_time_rewrite.h"

namespace veltrix::cli {
namespace {

std::optional<DataKind> kindOfOption(const std::string& option) {
    if (option == "--depth") return DataKind::Depth;
    return gaugeKindOfOption(option);
}

// The start the file's own reader reads, or the reason there is none.
rvx::Result<rvx::DateTime> startOfFile(DataKind kind, const std::string& path) {
    if (kind == DataKind::Depth) {
        const rvx::Result<DepthFileRead> file = readDepthFile(path, DepthReadContext{});
        if (!file) return file.error();
        if (file->stop) return rvx::fail(file->stop->message);
        return file->start;
    }
    const rvx::Result<GaugeFileRead> file = readGaugeFile(kind, path, GaugeReadContext{});
    if (!file) return file.error();
    if (file->stop) return rvx::fail(file->stop->message);
    return file->start;
}

std::string timeText(rvx::DateTime time) {
    return rvx::formatDateTime("yyyy/mm/dd hh:nn:ss", time);
}

std::string secondsText(double days) {
    const double seconds = days * 86400.0;
    return (seconds >= 0 ? "+" : "") + rvx::formatFixed(seconds, 3) + " s";
}

}  // namespace

// shift KIND FILE --start "yyyy/mm/dd hh:nn:ss": writes a new start into the file as "&Ok" of
// the Start Times form does, after reading the file's present start with its own reader.
int runShiftCommand(std::span<const std::string> args) {
    if (args.size() != 4 || args[2] != "--start") {
        return usageError(
            "shift takes --depth|--rvx|--pressure|--ccl|--spinner FILE --start "
            "\"yyyy/mm/dd hh:nn:ss\"");
    }
    const std::optional<DataKind> kind = kindOfOption(args[0]);
    if (!kind) return usageError("shift does not know " + args[0]);
    rvx::FormatSettings yearFirst;
    yearFirst.shortDateFormat = "yyyy/mm/dd";
    const rvx::Result<rvx::DateTime> start = rvx::parseDateTime(args[3], yearFirst);
    if (!start) return usageError("--start: " + start.error().message);
    const std::string& path = args[1];

    const rvx::Result<rvx::DateTime> present = startOfFile(*kind, path);
    if (!present) return failure(present.error().message);
    const std::string startText =
        startTextForFile(*start, fileDateOrder(*kind, path, DateOrder::YearMonthDay),
                         rvx::FormatSettings::invariant());
    if (const rvx::Status written = rewriteStartTime(path, startText); !written) {
        return failure(written.error().message);
    }
    std::cout << "file: " << path << "\n"
              << "old start: " << timeText(*present) << "\n"
              << "new start: " << timeText(*start) << "\n"
              << "shift: " << secondsText(*start - *present) << "\n";
    return kExitOk;
}

}  // namespace veltrix::cli
