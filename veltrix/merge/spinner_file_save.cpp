#include "veltrix/merge/spinner_file_save.h"

#include <filesystem>

#include "common/date_format.h"
#include "common/fixed_text.h"
#include "common/number_format.h"
#include "common/text_catalogue.h"
#include "common/text_file.h"

namespace veltrix {
namespace {

constexpr const char* kLineEnd = "\r\n";

// The start as the file will state it: whole seconds. Times are counted from this written start,
// so they read back at their own moments even when the start itself carried a fraction.
rvx::DateTime wholeSecondStart(rvx::DateTime start) {
    rvx::CivilDateTime civil = rvx::decodeDateTime(start);
    civil.millisecond = 0;
    return rvx::encodeDateTime(civil);
}

// The date in the job's date format pattern; the time with ":" because that is what the reader
// accepts whatever the locale.
std::string startText(const Job& job, rvx::DateTime start) {
    rvx::FormatSettings settings = job.locale;
    settings.shortDateFormat = job.dateFormatPattern();
    settings.timeSeparator = ':';
    return rvx::formatDateTime("ddddd hh:nn:ss", start, settings);
}

std::string rightAligned(double value, int decimals, std::size_t width, char separator) {
    return rvx::PadC(rvx::formatFixed(value, decimals, separator), width, true, ' ');
}

}  // namespace

std::string spinnerFileText(const Job& job, const std::string& fileName) {
    const rvx::DateTime start = wholeSecondStart(job.starts.spinner);
    const char separator = job.locale.decimalSeparator;
    std::string text;
    text += "Start of job : " + startText(job, start) + kLineEnd;
    text += "Name of File : " + fileName + kLineEnd;
    text += std::string("Serial Number:") + kLineEnd;
    text += kLineEnd;
    text += std::string("  Time         Revolutions") + kLineEnd;
    text += std::string(" (Hours)        (rev/sec)") + kLineEnd;
    const DataSet& spinner = job.data.Spinner;
    for (std::size_t i = 0; i < spinner.size(); ++i) {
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
    if (rvx::Status backup = rvx::backupExisting(path); !backup) return backup;
    rvx::Status written = rvx::writeFileAtomically(path, text);
    if (!written) {
        std::filesystem::path backup = path;
        backup.replace_extension(".BAK");
        std::error_code ignored;
        std::filesystem::rename(backup, path, ignored);
    }
    return written;
}

}  // namespace veltrix
