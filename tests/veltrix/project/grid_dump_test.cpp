/*
 * Round-trips grid cells through the dump format. dumpOf appends each cell followed by the marker
 * for its column. cellsOf pulls the cells back with a GridDumpReader, asking for the markers in
 * the same column order. The tests cover plain cells, cells holding markers or line breaks, and a
 * dump whose later marker is missing.
 */
#include "veltrix/project/grid_dump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltrix {
namespace {

std::string dumpOf(const std::vector<std::string>& cells) {
    std::string dump;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        appendCell(dump, cells[column], cellMarker(static_cast<int>(column)));
    }
    return dump;
}

// Reads exactly count cells, asking for marker 0, then 1, and so on, so it must follow the column
// order dumpOf wrote.
std::vector<std::string> cellsOf(const std::string& dump, std::size_t count) {
    GridDumpReader reader(dump);
    std::vector<std::string> cells;
    for (std::size_t column = 0; column < count; ++column) {
        cells.push_back(reader.next(cellMarker(static_cast<int>(column))));
    }
    return cells;
}

TEST(GridDump, OrdinaryCellsAreWrittenAsTheyStand) {
    EXPECT_EQ(dumpOf({"Company", "Acme <Oil> a<b", ""}), "Company<<0>>Acme <Oil> a<b<<1>><<2>>");
    EXPECT_EQ(cellsOf("Company<<0>>Acme<<1>>", 2), (std::vector<std::string>{"Company", "Acme"}));
    // A cell ending in "<" still ends at its own marker.
    EXPECT_EQ(cellsOf(dumpOf({"x<", "<"}), 2), (std::vector<std::string>{"x<", "<"}));
}

TEST(GridDump, CellsHoldingMarkersOrLineBreaksComeBackWhole) {
    const std::vector<std::vector<std::string>> rows{
        {"a<<0>>b", "<<1>>"},
        {"two\r\nlines", "lf\nonly"},
        {"<<lt>> literally", "<<"},
        {"<<5>> of an older file", "end<"},
    };
    for (const auto& cells : rows) {
        const std::string dump = dumpOf(cells);
        EXPECT_EQ(dump.find_first_of("\r\n"), std::string::npos) << dump;
        EXPECT_EQ(cellsOf(dump, cells.size()), cells) << dump;
    }
    // Each of the two angle brackets that open the typed-in "<<0>>" is written as "<<lt>>", which
    // leaves "0>>" as plain text. The real marker "<<0>>" then closes the cell.
    EXPECT_EQ(dumpOf({"a<<0>>"}), "a<<lt>><<lt>>0>><<0>>");
}

TEST(GridDump, AMissingMarkerGivesTheRestToOneCellAndLeavesTheOthersEmpty) {
    GridDumpReader reader("label<<0>>value without marker");
    EXPECT_EQ(reader.next(cellMarker(0)), "label");
    EXPECT_EQ(reader.next(cellMarker(1)), "value without marker");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.next(cellMarker(0)), "");
}

}  // namespace
}  // namespace veltrix
