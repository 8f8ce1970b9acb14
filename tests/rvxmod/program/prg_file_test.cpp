/*
 * Checks reading and writing of prg program files. prgText writes a header line, then one
 * "rate,duration" line per complete row, each ending in CRLF. parsePrgText reads lines back into
 * the grid and refuses any text whose first line isn't exactly the header. The header comes from
 * the text lookup, so it follows the interface language in both directions. The samples column
 * isn't stored; loading recounts it. SaveToFile and LoadFromFile take their path from the scripted
 * user port, one queued answer per dialog, and report refusals through it.
 */
#include "rvxmod/program/prg_file.h"

#include <gtest/gtest.h>

#include "common/text_catalogue.h"
#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/support/scripted_user_port.h"

namespace rvxmod::program {
namespace {

using Kind = rvx::testing::ScriptedUserPort::Kind;
constexpr const char* kNotAProgram = "File is not a valid program (prg) file.";

TEST(PrgFile, KeepsTheCompleteRowsExactlyAsTyped) {
    ProgramGrid grid;
    grid.rows[0] = {"1", "2", ""};
    grid.rows[1] = {"0.50", "1.", ""};
    // A row with a rate but no duration isn't written, so on load the rows after it move up one
    // place.
    grid.rows[2] = {"5", "", ""};  // not complete: left out
    grid.rows[3] = {"10", "24", ""};
    EXPECT_EQ(prgText(grid), "Program\r\n1,2\r\n0.50,1.\r\n10,24\r\n");

    const rvx::testing::TempFolder folder;
    ASSERT_TRUE(savePrgFile(folder.file("job.prg"), grid).ok());
    const auto loaded = loadPrgFile(folder.file("job.prg"));
    ASSERT_TRUE(loaded.ok());
    // Samples are recounted on load: 2 h is 7200 s, and over a 1 s rate that gives 7200.
    EXPECT_EQ(loaded->rows[0], (ProgramRow{"1", "2", "7200"}));
    EXPECT_EQ(loaded->rows[1], (ProgramRow{"0.50", "1.", "7200"}));
    // The "10,24" line lands in row 2 because the incomplete row was never written; 24 h × 3600 /
    // 10 s = 8640.
    EXPECT_EQ(loaded->rows[2], (ProgramRow{"10", "24", "8640"}));
    EXPECT_EQ(loaded->rows[3], (ProgramRow{}));
}

TEST(PrgFile, SplitsEachLineAtItsFirstComma) {
    // Plain LF line endings are read as well as CRLF.
    const auto grid = parsePrgText("Program\n1,2,3\n4\n\n5,6");
    ASSERT_TRUE(grid.ok());
    EXPECT_EQ(grid->rows[0].rate, "1");
    // Only the first comma splits the line, so everything after it stays in the duration text.
    EXPECT_EQ(grid->rows[0].duration, "2,3");
    // A line with no comma gives a rate alone, and without a duration the samples stay empty.
    EXPECT_EQ(grid->rows[1], (ProgramRow{"4", "", ""}));
    EXPECT_EQ(grid->rows[2], (ProgramRow{}));  // the program ends here
    // The blank line leaves row 2 empty, yet the next line still fills row 3: 6 h × 3600 / 5 s =
    // 4320.
    EXPECT_EQ(grid->rows[3], (ProgramRow{"5", "6", "4320"}));
}

struct FirstLineCase {
    const char* name;
    std::string text;
};

// The header must match letter for letter, with no trailing blank. 32 data lines are more than the
// grid has rows, and that text is refused the same way.
const FirstLineCase kRefused[] = {
    {"OtherLetters", "program\r\n1,2\r\n"},
    {"OtherLanguage", "Programa\r\n1,2\r\n"},
    {"TrailingBlank", "Program \r\n1,2\r\n"},
    {"Empty", ""},
    {"MoreIntervalsThanTheGrid", "Program\r\n" +
                                     [] {
                                         std::string rows;
                                         for (int i = 0; i < 32; ++i) rows += "1,1\r\n";
                                         return rows;
                                     }()},
};

class PrgFirstLine : public ::testing::TestWithParam<FirstLineCase> {};

TEST_P(PrgFirstLine, IsRefused) {
    const auto grid = parsePrgText(GetParam().text);
    ASSERT_FALSE(grid.ok());
    // Every refusal gives the same single message, whatever its cause.
    EXPECT_EQ(grid.error().message, kNotAProgram);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrgFirstLine, ::testing::ValuesIn(kRefused),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PrgFile, TheFirstLineFollowsTheInterfaceLanguage) {
    // The lookup answers "Programa" only for the source "Program" in context "Program", and passes
    // every other text through unchanged.
    rvx::installTextLookup([](const char* context, const char* source) {
        return std::string(context) == "Program" && std::string(source) == "Program"
                   ? std::string("Programa")
                   : std::string(source);
    });
    const auto spanish = parsePrgText("Programa\r\n1,2\r\n");
    const auto english = parsePrgText("Program\r\n1,2\r\n");
    ProgramGrid grid;
    grid.rows[0] = {"1", "2", ""};
    const std::string written = prgText(grid);
    // The results are taken first and the lookup is then emptied, so later tests see the English
    // header again.
    rvx::installTextLookup({});
    EXPECT_TRUE(spanish.ok());
    // While the lookup is installed, the English header is refused.
    EXPECT_FALSE(english.ok());
    EXPECT_EQ(written, "Programa\r\n1,2\r\n");
}

TEST(PrgFile, DialogsAddTheExtensionAndReportRefusedFiles) {
    const rvx::testing::TempFolder folder;
    rvx::testing::ScriptedUserPort user;
    ProgramGrid grid;
    grid.rows[0] = {"1", "2", ""};
    // No extension is typed here; SaveToFile adds ".prg".
    user.paths.push_back(folder.file("Program").string());
    SaveToFile(grid, user);
    EXPECT_TRUE(std::filesystem::exists(folder.file("Program.prg")));
    EXPECT_TRUE(user.commandsBalanced());

    ASSERT_TRUE(rvx::writeFileAtomically(folder.file("bad.prg"), "Job\r\n1,2\r\n").ok());
    user.paths.push_back(folder.file("bad.prg").string());
    EXPECT_FALSE(LoadFromFile(user).has_value());
    EXPECT_EQ(user.textsOf(Kind::Error), std::vector<std::string>{kNotAProgram});

    // A cancelled dialog loads nothing and reports nothing.
    user.paths.push_back(std::nullopt);  // cancelled
    EXPECT_FALSE(LoadFromFile(user).has_value());
    user.paths.push_back(folder.file("Program.prg").string());
    const auto loaded = LoadFromFile(user);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->rows[0].samples, "7200");
    // There is still only one error: neither the cancel nor the good load added one.
    EXPECT_EQ(user.textsOf(Kind::Error).size(), 1U);
}

}  // namespace
}  // namespace rvxmod::program
