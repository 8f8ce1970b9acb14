#pragma once

#include <array>
#include <string>

namespace rvxmod::program {

// The program grid has two header rows and then one row per interval.
inline constexpr int kIntervalRows = 31;
inline constexpr int kHeaderRows = 2;
inline constexpr int kGridColumns = 4;

// One interval as typed: the cells hold text so that a .prg file keeps exactly what was typed.
struct ProgramRow {
    std::string rate;      // seconds per sample
    std::string duration;  // hours
    std::string samples;   // computed by CalcNumSamples

    bool operator==(const ProgramRow&) const = default;
};

struct ProgramGrid {
    std::array<ProgramRow, kIntervalRows> rows;

    bool operator==(const ProgramGrid&) const = default;
};

// Interval rows up to the first one whose rate cell is empty: the program proper.
int programLength(const ProgramGrid& grid);

// For every row with both cells filled, the sample count: duration x 3600 / rate, truncated, or 0
// for a rate of 0. Other rows, and rows that do not hold numbers, show no count.
void CalcNumSamples(ProgramGrid& grid);

// Moves the current row and every row below it down one (the last row's values drop off) and
// leaves the current row empty.
void insertRow(ProgramGrid& grid, int row);
// Moves every row below the current one up one; the last row ends empty.
void deleteRow(ProgramGrid& grid, int row);

// The two header rows of the four columns, in the interface language.
std::array<std::array<std::string, kGridColumns>, kHeaderRows> programGridHeaders();

}  // namespace rvxmod::program
