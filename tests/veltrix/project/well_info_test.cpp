/*
 * Checks how well info labels reach Well_info.txt and how WellInfo rows get values.
 * loadWellInfoTemplate prefers the file beside the program to the one in the user folder. With
 * neither, it reports an error, writes the default template to the user folder and returns the
 * default labels, so the next load reads that file back. The WellInfo tests check which row
 * updateTestDate, setValueOf and setStartAfterFileRow write into.
 */
#include "veltrix/project/well_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/common/temp_folder.h"
#include "tests/support/scripted_user_port.h"
#include "veltrix/project/well_info_template.h"

namespace veltrix {
namespace {

using rvx::testing::ScriptedUserPort;
using rvx::testing::TempFolder;

// Binary mode keeps the carriage returns, which the CR count in the first test relies on.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(WellInfoTemplate, FirstStartWritesTheDefaultLabelsAndSecondStartReadsThemBack) {
    const TempFolder folder;
    ScriptedUserPort port;

    const WellInfoFromTemplate first =
        loadWellInfoTemplate({.program = {}, .user = folder.path()}, port);
    EXPECT_FALSE(first.readFromFile);
    ASSERT_EQ(port.textsOf(ScriptedUserPort::Kind::Error),
              std::vector<std::string>{" Well Info file not found    "});
    // A fresh start gives the 22 default rows, and the written file ends each of its lines with
    // CRLF.
    ASSERT_EQ(first.info.rowCount(), 22);
    EXPECT_EQ(first.info.cell(2, WellInfo::LabelColumn), "Field ");
    EXPECT_EQ(first.info.cell(8, WellInfo::LabelColumn), "TEST TYPE ");
    const std::string written = fileText(folder.path() / "Well_info.txt");
    EXPECT_EQ(written, defaultWellInfoTemplate());
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 22);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\r'), 22);

    ScriptedUserPort secondPort;
    const WellInfoFromTemplate second =
        loadWellInfoTemplate({.program = {}, .user = folder.path()}, secondPort);
    EXPECT_TRUE(second.readFromFile);
    EXPECT_TRUE(secondPort.events.empty());
    // Read back, the 22 lines give 23 rows, and the extra last row has an empty label.
    ASSERT_EQ(second.info.rowCount(), 23);
    for (int row = 0; row < 22; ++row) {
        EXPECT_EQ(second.info.cell(row, WellInfo::LabelColumn), first.info.cell(row, 0));
        EXPECT_EQ(second.info.cell(row, WellInfo::ValueColumn), "");
    }
    EXPECT_EQ(second.info.cell(22, WellInfo::LabelColumn), "");
}

TEST(WellInfoTemplate, AnEditedTemplateGivesOneRowPerLineWithLfOrCrLf) {
    const TempFolder folder;
    // LF, CRLF and an unterminated last line all end a row, and "Field " keeps its trailing space,
    // so labels are not trimmed.
    std::ofstream(folder.path() / "Well_info.txt", std::ios::binary) << "Operator\nRig\r\nField ";
    ScriptedUserPort port;
    const WellInfoFromTemplate loaded =
        loadWellInfoTemplate({.program = {}, .user = folder.path()}, port);
    // Three lines give four rows, one beyond the line count as in the read-back above.
    ASSERT_EQ(loaded.info.rowCount(), 4);
    EXPECT_EQ(loaded.info.cell(0, WellInfo::LabelColumn), "Operator");
    EXPECT_EQ(loaded.info.cell(1, WellInfo::LabelColumn), "Rig");
    EXPECT_EQ(loaded.info.cell(2, WellInfo::LabelColumn), "Field ");
}

TEST(WellInfoTemplate, TheTemplateBesideTheProgramComesFirstAndShipsTheDefaultLabels) {
    const TempFolder program;
    const TempFolder user;
    // Each folder holds a template with different text; the program folder's template wins, and no
    // message is shown.
    std::ofstream(program.path() / "Well_info.txt", std::ios::binary) << "Operator\r\n";
    std::ofstream(user.path() / "Well_info.txt", std::ios::binary) << "Someone else\r\n";
    ScriptedUserPort port;
    const WellInfoFromTemplate loaded =
        loadWellInfoTemplate({.program = program.path(), .user = user.path()}, port);
    EXPECT_TRUE(port.events.empty());
    EXPECT_EQ(loaded.info.cell(0, WellInfo::LabelColumn), "Operator");

    // The file that ships with the program holds the default labels.
    EXPECT_EQ(fileText(std::filesystem::path(RVX_SOURCE_DIR) / "veltrix/app/Well_info.txt"),
              defaultWellInfoTemplate());
}

TEST(WellInfo, TestDateGoesToTheFirstRowNamingADateInAnyCase) {
    // Row 1, "Update of record", holds "date" inside "Update", so the case-insensitive search
    // stops there and rows 2 and 3 stay empty.
    WellInfo info = WellInfo::fromTemplate("Company\r\nUpdate of record\r\nDate\r\nTEST DATE\r\n");
    info.updateTestDate("2024/01/15");
    EXPECT_EQ(info.cell(1, WellInfo::ValueColumn), "2024/01/15");
    EXPECT_EQ(info.cell(2, WellInfo::ValueColumn), "");

    WellInfo withoutDate = WellInfo::fromTemplate("Company\r\nWell\r\n");
    withoutDate.updateTestDate("2024/01/15");
    for (int row = 0; row < withoutDate.rowCount(); ++row) {
        EXPECT_EQ(withoutDate.cell(row, WellInfo::ValueColumn), "");
    }
}

TEST(WellInfo, ValuesByLabelMatchTheUpperCaseLabelOnlyWhereTheRowExists) {
    WellInfo info = WellInfo::withDefaultLabels();
    // No default label is TRACKER S/N, so nothing is written and no row is added.
    info.setValueOf("TRACKER S/N", "TRK-1");
    for (int row = 0; row < info.rowCount(); ++row) {
        EXPECT_EQ(info.cell(row, WellInfo::ValueColumn), "") << row;
    }
    // The mixed-case label still matches the upper-case key.
    info.appendRow("Tracker S/N", {});
    info.setValueOf("TRACKER S/N", "TRK-1");
    EXPECT_EQ(info.cell(info.rowCount() - 1, WellInfo::ValueColumn), "TRK-1");
}

TEST(WellInfo, ANewStartGoesToTheRowAfterTheLastRowOfItsFile) {
    WellInfo info = WellInfo::fromTemplate("Company\r\n");
    // Rows: 0 Company, 1 empty, 2 RVX File, 3 start, 4 RVX File, 5 start. The file's last row is
    // 4, so only row 5 takes the new start and row 3 keeps 09:00.
    info.appendRow("RVX File", "/data/job.rvx");
    info.appendRow("RVX Start Time", "03/14/2026 09:00:00");
    info.appendRow("RVX File", "/data/job.rvx");
    info.appendRow("RVX Start Time", "03/14/2026 09:00:00");
    info.setStartAfterFileRow("/data/job.rvx", "03/14/2026 10:00:00");
    EXPECT_EQ(info.cell(3, WellInfo::ValueColumn), "03/14/2026 09:00:00");
    EXPECT_EQ(info.cell(5, WellInfo::ValueColumn), "03/14/2026 10:00:00");

    // The last row has no row after it: a file named only there changes nothing.
    info.appendRow("Depth File", "/data/run.dep");
    // Depth File is row 6, the last row, so no row follows it to take the value.
    info.setStartAfterFileRow("/data/run.dep", "x");
    for (int row = 0; row < info.rowCount(); ++row) {
        EXPECT_NE(info.cell(row, WellInfo::ValueColumn), "x") << row;
    }
}

}  // namespace
}  // namespace veltrix
