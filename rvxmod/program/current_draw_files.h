#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "rvxmod/model/tool_string.h"

// Current-draw files (.cdf): line 1 ignored, line 2 the sensor kind, line 3 column titles, then
// one row per line: temperature (degrees C), a tab, current (mA), further tab-separated fields
// that are ignored.
namespace rvxmod::program {

enum class SensorKind { RarodIdirura, CCL, RTD, Memory, Gamma };
inline constexpr std::size_t kSensorKinds = 5;

inline constexpr int kMaxCurrentDrawFiles = 51;
inline constexpr std::string_view kCurrentDrawFolderName = "Current Draw Files";

// One table of (temperature, current) rows per sensor kind, lowest temperature first, and the
// temperature range every file covers.
struct CurrentDrawTables {
    std::array<TValuesArray, kSensorKinds> tables;
    int filesFound = 0;
    int minTemperature = -1000;  // the highest first-row temperature of the files, truncated
    int maxTemperature = 10000;  // the lowest last-row temperature of the files, truncated

    const TValuesArray& table(SensorKind kind) const {
        return tables[static_cast<std::size_t>(kind)];
    }
};

struct CurrentDrawFile {
    SensorKind kind = SensorKind::Memory;
    TValuesArray rows;
};

// The kind and rows of a file's text; nothing when line 2 names no known kind ("PeizoSpinner",
// "CCL", "RTD", "Memory", "Gamma"). The temperature is read with the given decimal separator, the
// current with "." or ",". A row that does not read as numbers ends the table: the rows before it
// are kept.
std::optional<CurrentDrawFile> parseCurrentDrawFile(std::string_view text, char decimalSeparator);

// Reads at most 51 "*.cdf" files of the folder, in name order; a later file of a kind replaces
// the table of an earlier one. A missing folder gives no tables and no files found.
CurrentDrawTables LoadCurrentDrawFiles(const std::filesystem::path& folder,
                                       char decimalSeparator = '.');

// The current (mA) of the first row at exactly this temperature; -1 when no row has it.
double getPowerDraw(const TValuesArray& table, double temperature);

}  // namespace rvxmod::program
