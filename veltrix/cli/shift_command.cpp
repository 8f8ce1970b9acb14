/*
 * Implements the `shift` command, which rewrites the start time stored in one data file. runShift
 * takes the file kind and path from the flags and parses --start with a year-first date pattern.
 * It reads the file's present start through that kind's own reader, writes the new start in the
 * file's date order, and prints old start, new start and their difference in seconds. shiftCommand
 * bundles the flags, usage line, help text and runShift into one command.
 */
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

// The start the file's own reader reads, or the reason there is none.
rvx::Result<rvx::DateTime> startOfFile(DataKind kind, const std::string& path) {
    // Depth files have a reader of their own; every other kind goes to the gauge reader with its
    // kind. A reader that stops with a message gives no start, and that message becomes the error.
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

// DateTime differences count in days, so they are scaled by 86400, e.g. 0.5 days prints
// "+43200.000 s"; a negative shift already carries its minus sign.
std::string secondsText(double days) {
    const double seconds = days * 86400.0;
    return (seconds >= 0 ? "+" : "") + rvx::formatFixed(seconds, 3) + " s";
}

// Writes a new start into the file as "&Ok" of the Start Times form does, after reading the
// file's present start with its own reader.
int runShift(const rvx::cli::Invocation& invocation) {
    const std::optional<KindAndFile> file = kindAndFileOf(invocation.args());
    if (!file) {
        return invocation.usageError("give one of --depth, --rvx, --pressure, --ccl, --spinner");
    }
    const std::optional<std::string> startText = invocation.args().value("--start");
    if (!startText) return invocation.usageError("give --start \"yyyy/mm/dd hh:nn:ss\"");
    // The typed start is parsed year first whatever the user's locale, matching the pattern shown
    // in the usage text.
    rvx::FormatSettings yearFirst;
    yearFirst.shortDateFormat = "yyyy/mm/dd";
    const rvx::Result<rvx::DateTime> start = rvx::parseDateTime(*startText, yearFirst);
    if (!start) return invocation.usageError("--start: " + start.error().message);

    // The present start is read before anything is written, so the printed shift compares with
    // what the file held; a file whose start cannot be read fails here untouched.
    const rvx::Result<rvx::DateTime> present = startOfFile(file->kind, file->path);
    if (!present) return failure(present.error().message);
    // The new start is formatted in the date order the file itself uses, with year-month-day
    // passed as the fallback, and with invariant separators.
    const std::string written =
        startTextForFile(*start, fileDateOrder(file->kind, file->path, DateOrder::YearMonthDay),
                         rvx::FormatSettings::invariant());
    if (const rvx::Status rewrite = rewriteStartTime(file->path, written); !rewrite) {
        return failure(rewrite.error().message);
    }
    std::cout << "file: " << file->path << "\n"
              << "old start: " << timeText(*present) << "\n"
              << "new start: " << timeText(*start) << "\n"
              << "shift: " << secondsText(*start - *present) << "\n";
    return kExitOk;
}

}  // namespace

// The shared file-kind flags, plus --start.
rvx::cli::Command shiftCommand() {
    std::vector<rvx::cli::Option> options = fileKindOptions();
    options.push_back({"--start", "\"yyyy/mm/dd hh:nn:ss\"", "the new start of the file's data"});
    return {"shift",
            "(--depth|--rvx|--pressure|--ccl|--spinner) FILE --start \"yyyy/mm/dd hh:nn:ss\"",
            "write a new start time into a data file, as the Start Times form does",
            options,
            runShift,
            "Every time of the file moves with its start when it is read again. The file is\n"
            "replaced only once the whole rewrite has succeeded; a file without a start line is\n"
            "left as it was and reported."};
}

}  // namespace veltrix::cli
