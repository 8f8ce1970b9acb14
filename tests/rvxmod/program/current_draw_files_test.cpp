/*
 * Tests reading current draw files from a folder and parsing one file's text into a sensor kind
 * and rows of temperature and draw. The loaded range is the span that every file covers. A draw is
 * looked up only at a temperature that has a row, and -1 is given otherwise. Further cases cover
 * the decimal separator, the accepted kind names, the cap on files read, the shipped tables, and
 * which folder is chosen.
 */
#include "rvxmod/program/current_draw_files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "rvxmod/program/current_draw_folder.h"
#include "tests/common/temp_folder.h"

namespace rvxmod::program {
namespace {

const std::filesystem::path kTwoRanges =
    std::filesystem::path(RVX_FIXTURES_DIR) / "program/two_ranges";
const std::filesystem::path kShipped = RVX_SHIPPED_CURRENT_DRAW_FILES;

TEST(CurrentDrawFiles, TheRangeIsWhatEveryFileCovers) {
    // Three files whose ranges differ; the loaded range, 0 to 150, is where all of them have rows.
    const CurrentDrawTables tables = LoadCurrentDrawFiles(kTwoRanges);
    EXPECT_EQ(tables.filesFound, 3);
    EXPECT_EQ(tables.minTemperature, 0);
    EXPECT_EQ(tables.maxTemperature, 150);
    EXPECT_EQ(getPowerDraw(tables.table(SensorKind::RarodIdirura), 150), 20.25);
    EXPECT_EQ(getPowerDraw(tables.table(SensorKind::Memory), 25), 19.5);  // "19,5"
    // No row at 24 degrees gives -1, as does a kind with no file.
    EXPECT_EQ(getPowerDraw(tables.table(SensorKind::Memory), 24), -1);
    EXPECT_TRUE(tables.table(SensorKind::CCL).empty());
    EXPECT_EQ(getPowerDraw(tables.table(SensorKind::CCL), 25), -1);
}

TEST(CurrentDrawFiles, ARowThatIsNoNumberEndsTheTable) {
    // The first line is a title, the second the kind and the third a header; rows are
    // tab-separated, an extra column is ignored, and "n/a" ends the table before the row at 20.
    const auto file = parseCurrentDrawFile(
        "title\nRTD\ncolumns\n-5.5\t4.1\n0\t4.2\tnote\n10\tn/a\n20\t4.4\n", '.');
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->kind, SensorKind::RTD);
    EXPECT_EQ(file->rows, (TValuesArray{{-5.5, 4.1}, {0, 4.2}}));
}

TEST(CurrentDrawFiles, TheTemperatureFollowsTheDecimalSeparator) {
    const auto file = parseCurrentDrawFile("t\nCCL\nc\n-5,5\t4,1\n", ',');
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->rows, (TValuesArray{{-5.5, 4.1}}));
    // With '.' as the separator the first row is not a number, so the file is taken but its table
    // is empty.
    EXPECT_TRUE(parseCurrentDrawFile("t\nCCL\nc\n-5,5\t4,1\n", '.')->rows.empty());
}

TEST(CurrentDrawFiles, OnlyTheFiveKindNamesAreTaken) {
    // Spinner, lower-case gamma and a file without a kind line are refused; a kind line ending in
    // a carriage return is still read.
    EXPECT_FALSE(parseCurrentDrawFile("t\nSpinner\nc\n0\t1\n", '.').has_value());
    EXPECT_FALSE(parseCurrentDrawFile("t\ngamma\nc\n0\t1\n", '.').has_value());
    EXPECT_FALSE(parseCurrentDrawFile("t\n", '.').has_value());
    EXPECT_EQ(parseCurrentDrawFile("t\nPeizoSpinner\r\nc\n", '.')->kind, SensorKind::RarodIdirura);
}

TEST(CurrentDrawFiles, AMissingFolderFindsNoFiles) {
    // No files found leaves the range at -1000 to 10000.
    const CurrentDrawTables tables = LoadCurrentDrawFiles(kTwoRanges / "missing");
    EXPECT_EQ(tables.filesFound, 0);
    EXPECT_EQ(tables.minTemperature, -1000);
    EXPECT_EQ(tables.maxTemperature, 10000);
}

TEST(CurrentDrawFiles, AtMostFiftyOneFilesAreRead) {
    const rvx::testing::TempFolder folder;
    // Sixty CCL files, each with one row at its own index.
    for (int i = 0; i < 60; ++i) {
        std::ofstream(folder.file("t" + std::to_string(100 + i) + ".cdf")) << "t\nCCL\nc\n"
                                                                           << i << "\t1\n";
    }
    const CurrentDrawTables tables = LoadCurrentDrawFiles(folder.path());
    EXPECT_EQ(tables.filesFound, 51);
    // The table holds row 50, from t150.cdf: the first 51 files by name are read, and each CCL
    // file replaces the one before.
    EXPECT_EQ(tables.table(SensorKind::CCL), (TValuesArray{{50, 1}}));  // the last one read wins
}

TEST(ShippedCurrentDrawFiles, CoverEveryKindInWholeDegreesFromMinus20To175) {
    const CurrentDrawTables tables = LoadCurrentDrawFiles(kShipped);
    EXPECT_EQ(tables.filesFound, 5);
    EXPECT_EQ(tables.minTemperature, -20);
    EXPECT_EQ(tables.maxTemperature, 175);
    for (const TValuesArray& table : tables.tables) {
        // 196 rows are the whole degrees from -20 to 175.
        ASSERT_EQ(table.size(), 196U);
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_EQ(table[i][0], -20.0 + static_cast<double>(i));
            // A few to a few tens of milliamperes, drawing more as the tool gets hotter.
            EXPECT_GT(table[i][1], 1.0);
            EXPECT_LT(table[i][1], 60.0);
            if (i > 0) {
                EXPECT_GE(table[i][1], table[i - 1][1]);
            }
        }
    }
}

TEST(CurrentDrawFolder, BesideTheProgramFirstThenTheStartupDirectory) {
    const rvx::testing::TempFolder program;
    const rvx::testing::TempFolder startup;
    const auto beside = program.path() / "Current Draw Files";
    const auto inStartup = startup.path() / "Current Draw Files";
    // Neither folder exists yet, so the one beside the program is given.
    EXPECT_EQ(currentDrawFolder(program.path(), startup.path()), beside);
    std::filesystem::create_directory(inStartup);
    // The startup folder is used only while it exists and the one beside the program does not.
    EXPECT_EQ(currentDrawFolder(program.path(), startup.path()), inStartup);
    std::filesystem::create_directory(beside);
    EXPECT_EQ(currentDrawFolder(program.path(), startup.path()), beside);
}

}  // namespace
}  // namespace rvxmod::program
