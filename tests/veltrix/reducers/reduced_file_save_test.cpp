/*
 * Tests saveReducedPlot, which gets a path from the user port, asks before overwriting, and keeps
 * a .BAK copy when the user declines. ScriptedUserPort supplies the chosen paths and yes/no
 * answers in order, and records every prompt and file dialog for the checks. A .BAK that already
 * exists is never overwritten: the save is refused, and an error is shown instead.
 */
#include "veltrix/reducers/reduced_file_save.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/reducers/reducer_test_job.h"

namespace veltrix {
namespace {

using rvx::testing::ScriptedUserPort;
using rvx::testing::TempFolder;
using Kind = ScriptedUserPort::Kind;

// A file that cannot be read gives "<missing>", which equals no expected content.
std::string contentOf(const std::filesystem::path& path) {
    const rvx::Result<std::string> text = rvx::readTextFile(path);
    return text.ok() ? text.value() : std::string("<missing>");
}

struct SaveCase {
    const char* name;
    bool fileExists;
    bool backupExists;
    bool answerYes;
    bool written;
    // backupContent names the expected .BAK text, and nullptr means no .BAK may exist.
    const char* backupContent;  // nullptr: no backup file afterwards
};

class ReducedFileSaving : public ::testing::TestWithParam<SaveCase> {};

TEST_P(ReducedFileSaving, ReplacesOnYesKeepsABackupOnNoAndNeverOverwritesABackup) {
    const SaveCase& c = GetParam();
    const TempFolder folder;
    const auto path = folder.file("ReduPress.rec");
    const auto backup = folder.file("ReduPress.BAK");
    if (c.fileExists) {
        ASSERT_TRUE(rvx::writeFileAtomically(path, "old").ok());
    }
    if (c.backupExists) {
        ASSERT_TRUE(rvx::writeFileAtomically(backup, "older").ok());
    }
    const Job job = testing::reducerJob(5);
    ScriptedUserPort port;
    // One path for the file dialog and one answer for a possible overwrite question; an answer
    // that is not asked for is never used.
    port.paths.push_back(path.string());
    port.answers.push_back(c.answerYes);

    EXPECT_EQ(saveReducedPlot(job, ReducerKind::Pressure,
                              copySourcePlot(job, ReducerKind::Pressure), port),
              c.written);
    // The question is asked only when the target file already exists.
    EXPECT_EQ(port.textsOf(Kind::YesNo).size(), c.fileExists ? 1u : 0u);
    if (c.fileExists) {
        EXPECT_EQ(port.textsOf(Kind::YesNo)[0], "Do you really want to overwrite ReduPress.rec?");
    }
    // Written reduced files begin with "Start of job:", while untouched ones still read "old".
    EXPECT_EQ(contentOf(path).starts_with("Start of job:"), c.written);
    if (c.backupContent) {
        EXPECT_EQ(contentOf(backup), c.backupContent);
    } else {
        EXPECT_FALSE(std::filesystem::exists(backup));
    }
    // On refusal, only the backup error is shown and the original file keeps its content.
    if (!c.written) {
        EXPECT_EQ(port.textsOf(Kind::Error),
                  std::vector<std::string>{"Unable to create backup file."});
        EXPECT_EQ(contentOf(path), "old");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReducedFileSaving,
    ::testing::Values(SaveCase{"NewFile", false, false, true, true, nullptr},
                      SaveCase{"ReplacedOnYes", true, false, true, true, nullptr},
                      SaveCase{"BackedUpOnNo", true, false, false, true, "old"},
                      SaveCase{"SecondNoFindsTheBackupTaken", true, true, false, false, "older"}),
    [](const ::testing::TestParamInfo<SaveCase>& param) { return std::string(param.param.name); });

TEST(ReducedFileSaving, OffersTheReducersNameInTheDataFolderAndAddsItsExtension) {
    const TempFolder folder;
    Job job = testing::reducerJob(5);
    // The dialog's initial path is built from the job's data folder.
    job.dataFolder = folder.path().string();
    ScriptedUserPort port;
    port.paths.push_back(folder.file("thin").string());
    ASSERT_TRUE(
        saveReducedPlot(job, ReducerKind::Depth, copySourcePlot(job, ReducerKind::Depth), port));
    // The chosen name "thin" had no extension and gets the depth reducer's ".dep".
    EXPECT_TRUE(std::filesystem::exists(folder.file("thin.dep")));

    // A nullopt path stands for a cancelled dialog, so the second save returns false.
    port.paths.push_back(std::nullopt);
    EXPECT_FALSE(
        saveReducedPlot(job, ReducerKind::Ccl, copySourcePlot(job, ReducerKind::Ccl), port));
    ASSERT_EQ(port.fileChoices.size(), 2u);
    EXPECT_EQ(port.fileChoices[0].title, "Depth Plot Reducer");
    EXPECT_EQ(port.fileChoices[0].initialPath, (folder.path() / "ReduDepth.dep").string());
    EXPECT_EQ(port.fileChoices[0].filters[0], "Depth files (*.dep)");
    // The CCL offer is expected with the stem ReduDepth and the CCL ".rec" extension, and its
    // first filter is the CCL one.
    EXPECT_EQ(port.fileChoices[1].initialPath, (folder.path() / "ReduDepth.rec").string());
    EXPECT_EQ(port.fileChoices[1].filters[0], "CCL files (*.rec)");
}

}  // namespace
}  // namespace veltrix
