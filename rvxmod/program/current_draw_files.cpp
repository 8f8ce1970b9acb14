/*
 * Reads current-draw (.cdf) files into one table of (temperature, mA) rows per sensor kind, and
 * narrows a temperature range that every loaded file covers. currentDrawFilesIn lists and sorts
 * the files, and LoadCurrentDrawFiles reads each one through parseCurrentDrawFile. Each parsed
 * file narrows the range and stores its rows under its kind. getPowerDraw later finds the row at
 * an exact temperature. Each row is a two-element vector, temperature at index 0 and current at
 * index 1, which both the range update and the lookup rely on.
 */
#include "rvxmod/program/current_draw_files.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/fixed_text.h"
#include "common/number_parse.h"
#include "common/text_file.h"

namespace rvxmod::program {

namespace {

constexpr std::size_t kKindLine = 1;
constexpr std::size_t kFirstRowLine = 3;
constexpr std::string_view kExtension = ".cdf";

// Table temperatures as whole degrees; absurd values stay far outside any job's range.
int wholeDegrees(double temperature) {
    constexpr double kLimit = 1e6;
    // Truncation goes toward zero, so -10.7 gives -10 and 85.9 gives 85. Clamping before the cast
    // keeps huge values from overflowing int.
    return static_cast<int>(std::clamp(std::trunc(temperature), -kLimit, kLimit));
}

std::optional<SensorKind> kindNamed(std::string_view name) {
    // The file name "PeizoSpinner" selects the RarodIdirura table.
    static constexpr std::array<std::pair<std::string_view, SensorKind>, kSensorKinds> kNames{{
        {"PeizoSpinner", SensorKind::RarodIdirura},
        {"CCL", SensorKind::CCL},
        {"RTD", SensorKind::RTD},
        {"Memory", SensorKind::Memory},
        {"Gamma", SensorKind::Gamma},
    }};
    const auto found =
        std::ranges::find(kNames, rvx::trim(name), [](const auto& n) { return n.first; });
    if (found == kNames.end()) return std::nullopt;
    return found->second;
}

std::optional<std::vector<double>> rowOf(std::string_view line, char decimalSeparator) {
    const std::size_t tab = line.find('\t');
    // A line without a tab does not read as a row, so it ends the table.
    if (tab == std::string_view::npos) return std::nullopt;
    const std::string_view rest = line.substr(tab + 1);
    // Only the field between the first and second tab is the current. Commas become points, so
    // "12,5" reads as 12.5.
    std::string current(rest.substr(0, rest.find('\t')));
    std::ranges::replace(current, ',', '.');
    const auto temperature = rvx::parseDouble(line.substr(0, tab), decimalSeparator);
    const auto milliamps = rvx::parseDouble(current, '.');
    if (!temperature || !milliamps) return std::nullopt;
    return std::vector<double>{*temperature, *milliamps};
}

std::vector<std::filesystem::path> currentDrawFilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error_code overload, a missing or unreadable folder yields no entries instead of
    // throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) &&
            rvx::equalsIgnoringCase(entry.path().extension().string(), kExtension)) {
            files.push_back(entry.path());
        }
    }
    // Sorting by path gives name order before the cap, so any files past the 51st in that order
    // are dropped.
    std::ranges::sort(files);
    if (files.size() > kMaxCurrentDrawFiles) files.resize(kMaxCurrentDrawFiles);
    return files;
}

}  // namespace

std::optional<CurrentDrawFile> parseCurrentDrawFile(std::string_view text, char decimalSeparator) {
    const std::vector<std::string_view> lines = rvx::splitLines(text);
    // At least two lines are needed for the kind line to exist.
    if (lines.size() <= kKindLine) return std::nullopt;
    const auto kind = kindNamed(lines[kKindLine]);
    if (!kind) return std::nullopt;
    CurrentDrawFile file{*kind, {}};
    // Indexes 0 and 2 are skipped, and rows start at index 3.
    for (std::size_t i = kFirstRowLine; i < lines.size(); ++i) {
        auto row = rowOf(lines[i], decimalSeparator);
        if (!row) break;
        file.rows.push_back(std::move(*row));
    }
    return file;
}

CurrentDrawTables LoadCurrentDrawFiles(const std::filesystem::path& folder, char decimalSeparator) {
    CurrentDrawTables tables;
    const std::vector<std::filesystem::path> files = currentDrawFilesIn(folder);
    tables.filesFound = static_cast<int>(files.size());
    for (const std::filesystem::path& path : files) {
        const auto text = rvx::readTextFile(path);
        if (!text) continue;
        auto file = parseCurrentDrawFile(*text, decimalSeparator);
        // Files that cannot be read, or that have no rows, are skipped but still count in
        // filesFound.
        if (!file || file->rows.empty()) continue;
        // The range becomes the overlap of all files. For example, files spanning -20..150 and
        // 0..125 give 0..125, taking each file's first row as lowest and its last row as highest.
        tables.minTemperature =
            std::max(tables.minTemperature, wholeDegrees(file->rows.front().front()));
        tables.maxTemperature =
            std::min(tables.maxTemperature, wholeDegrees(file->rows.back().front()));
        // A later file of the same kind replaces the earlier table.
        tables.tables[static_cast<std::size_t>(file->kind)] = std::move(file->rows);
    }
    return tables;
}

double getPowerDraw(const TValuesArray& table, double temperature) {
    const auto row = std::ranges::find_if(
        table, [temperature](const std::vector<double>& r) { return r.front() == temperature; });
    return row == table.end() ? -1 : (*row)[1];
}

}  // namespace rvxmod::program
