/*
 * Writes the job's spinner data back to its spinner file. spinnerFileText lays out the header and
 * one line per point. saveSpinnerModifications backs up the existing file, writes the new text,
 * and moves the backup back when the write fails.
 */
#include "veltrix/merge/spinner_file_save.h"

#include <filesystem>

#include "common/text_catalogue.h"
#include "common/text_file.h"
#include "veltrix/data/data_file_text.h"

namespace veltrix {
namespace {

constexpr const char* kLineEnd = "\r\n";

}  // namespace

std::string spinnerFileText(const Job& job, const std::string& fileName) {
    // The header shows this start, and every point's time is counted from the same value, so the
    // hours read back against it.
    const rvx::DateTime start = wholeSecondStart(job.starts.spinner);
    const char separator = job.locale.decimalSeparator;
    std::string text;
    text +=
        "Start of job : " + fileStartText(start, job.locale, job.dateFormatPattern()) + kLineEnd;
    text += "Name of File : " + fileName + kLineEnd;
    text += std::string("Serial Number:") + kLineEnd;
    text += kLineEnd;
    text += std::string("  Time         Revolutions") + kLineEnd;
    text += std::string(" (Hours)        (rev/sec)") + kLineEnd;
    const DataSet& spinner = job.data.Spinner;
    for (std::size_t i = 0; i < spinner.size(); ++i) {
        // The time difference is scaled by 24 for the hours column: a point 0.5 after the start is
        // written as 12.000000.
        text += rightAligned((spinner.x(i) - start) * 24.0, 6, 10, separator);
        text += rightAligned(spinner.y(i), 3, 12, separator);
        text += kLineEnd;
    }
    return text;
}

rvx::Status saveSpinnerModifications(const Job& job) {
    const std::filesystem::path path = job.files.spinner;
    if (path.empty()) {
        return rvx::fail(
            rvx::trText("Veltrix", "The spinner data was not read from a spinner file."));
    }
    const std::string text = spinnerFileText(job, job.files.spinner);
    // A failed backup returns before anything is written, so the existing file stays as it was.
    if (rvx::Status backup = rvx::backupExisting(path); !backup) return backup;
    rvx::Status written = rvx::writeFileAtomically(path, text);
    if (!written) {
        // The backup sits at the path with its extension replaced by ".BAK"; a failing rename is
        // ignored so the write error is what the caller sees.
        std::filesystem::path backup = path;
        backup.replace_extension(".BAK");
        std::error_code ignored;
        std::filesystem::rename(backup, path, ignored);
    }
    return written;
}

}  // namespace veltrix
