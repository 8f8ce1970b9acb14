#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/date_time.h"
#include "common/format_settings.h"
#include "common/result.h"
#include "veltrix/data/job.h"

namespace veltrix {

// The text of the file with its start lines changed, or nothing when it has none: a line that
// begins with "Start", "Comie" or "Begin" keeps its text up to and including its first ":" and
// takes the new start directly after it ("Start of job :2024/01/15 11:00:00"); an "Input" line
// keeps its text up to and including its first ".dpt", then a blank and the new start. Every
// other byte, line ends included, stays as it was.
std::optional<std::string> withNewStartTime(std::string_view text, std::string_view newStart);

// Writes the new start into a data file so that a clock correction survives a reload. The file
// is replaced through a temporary file in its own folder and a rename, so the original survives
// any failure. Fails, naming the file, when it cannot be read or written or has no start line.
rvx::Status rewriteStartTime(const std::filesystem::path& path, std::string_view newStart);

// A start as its file's reader reads it back: the date in the given order with the locale's
// separators, then the time of day to the second.
std::string startTextForFile(rvx::DateTime start, DateOrder order,
                             const rvx::FormatSettings& locale);

// The date order a file of the kind is read in: RVX files are written year first by our
// download; depth files as their kind says; gauge files in the job's order.
DateOrder fileDateOrder(DataKind kind, const std::filesystem::path& path, DateOrder jobOrder);

}  // namespace veltrix
