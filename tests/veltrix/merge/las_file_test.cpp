/*
 * Tests saveLasFile, which asks the user port for a path and writes the LAS document for the job's
 * merged run there. It handles an existing file by replacing it on yes or moving it to a .BAK
 * beside it on no. Each test gets its own emptied folder. ScriptedUserPort supplies the chosen
 * path and yes/no answers, and records dialogs, questions, sounds and errors for checking. The
 * expected content is lasDocument's text for the same job and source.
 */
#include "veltrix/merge/las_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/merge/las_test_job.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;
using Kind = rvx::testing::ScriptedUserPort::Kind;

class SaveLasFile : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per test, named after the test and emptied first, so files left by an earlier
        // run cannot satisfy or break the checks.
        folder_ = fs::path(::testing::TempDir()) /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        job_.dataFolder = folder_.string();
    }

    std::string contentOf(const fs::path& path) const { return rvx::readTextFile(path).value(); }
    std::string expected() const { return lasDocument(job_, source_); }

    // "merged.las" holding "old" is chosen, and the replace question answered.
    fs::path chooseExisting(bool replace) {
        const fs::path path = folder_ / "merged.las";
        EXPECT_TRUE(rvx::writeFileAtomically(path, "old").ok());
        // The dialog returns this path, and the one queued answer goes to the replace question.
        port_.paths = {path.string()};
        port_.answers = {replace};
        return path;
    }

    fs::path folder_;
    Job job_ = testing::lasJob();
    LasSource source_ = testing::lasSource();
    rvx::testing::ScriptedUserPort port_;
};

TEST_F(SaveLasFile, WritesTheRunAddingTheLasExtension) {
    port_.paths = {(folder_ / "run1").string()};
    ASSERT_TRUE(saveLasFile(job_, source_, port_));
    // The chosen name had no extension, so .las is appended; success plays one sound.
    EXPECT_EQ(contentOf(folder_ / "run1.las"), expected());
    ASSERT_EQ(port_.events.front().kind, Kind::SaveFile);
    EXPECT_EQ(port_.textsOf(Kind::Sound).size(), 1u);
    EXPECT_TRUE(port_.commandsBalanced());
    EXPECT_TRUE(port_.textsOf(Kind::Error).empty());
}

TEST_F(SaveLasFile, YesReplacesAnExistingFile) {
    const fs::path path = chooseExisting(true);
    ASSERT_TRUE(saveLasFile(job_, source_, port_));
    EXPECT_EQ(port_.textsOf(Kind::YesNo),
              std::vector<std::string>{"Do you really want to delete merged.las?"});
    EXPECT_EQ(contentOf(path), expected());
    EXPECT_FALSE(fs::exists(folder_ / "merged.BAK"));
}

TEST_F(SaveLasFile, NoKeepsTheExistingFileAsABackupBesideIt) {
    const fs::path path = chooseExisting(false);
    ASSERT_TRUE(saveLasFile(job_, source_, port_));
    // The old content moves to merged.BAK, the file's stem with a .BAK extension.
    EXPECT_EQ(contentOf(folder_ / "merged.BAK"), "old");
    EXPECT_EQ(contentOf(path), expected());
}

TEST_F(SaveLasFile, AFailedBackupWritesNothing) {
    // An existing merged.BAK makes the backup fail; the error stops the save before the chosen
    // file is touched.
    ASSERT_TRUE(rvx::writeFileAtomically(folder_ / "merged.BAK", "older").ok());
    const fs::path path = chooseExisting(false);
    EXPECT_FALSE(saveLasFile(job_, source_, port_));
    EXPECT_EQ(port_.textsOf(Kind::Error),
              std::vector<std::string>{"Unable to create backup file."});
    EXPECT_EQ(contentOf(path), "old");
    EXPECT_EQ(contentOf(folder_ / "merged.BAK"), "older");
}

TEST_F(SaveLasFile, AFolderThatCannotBeWrittenIsReported) {
    port_.paths = {(folder_ / "missing" / "run.las").string()};
    EXPECT_FALSE(saveLasFile(job_, source_, port_));
    ASSERT_EQ(port_.textsOf(Kind::Error).size(), 1u);
    // Writing into a folder that does not exist fails, and no success sound is played.
    EXPECT_TRUE(port_.textsOf(Kind::Error)[0].starts_with("Unable to write file "));
    EXPECT_TRUE(port_.textsOf(Kind::Sound).empty());
    EXPECT_TRUE(port_.commandsBalanced());
}

TEST_F(SaveLasFile, DoesNothingWithoutARunOrWhenCancelled) {
    // A cancelled dialog returns false after the dialog alone. The later calls, made without a run
    // or with merged cleared, return before any dialog, so the count stays at one.
    port_.paths = {std::nullopt};
    EXPECT_FALSE(saveLasFile(job_, source_, port_));
    EXPECT_EQ(port_.events.size(), 1u);  // the dialog only

    job_.mergeRun = {};
    EXPECT_FALSE(saveLasFile(job_, source_, port_));
    job_ = testing::lasJob();
    job_.flags.merged = false;
    EXPECT_FALSE(saveLasFile(job_, source_, port_));
    EXPECT_EQ(port_.events.size(), 1u);
    EXPECT_FALSE(writeLasFile(folder_ / "empty.las", Job{}, source_).ok());
}

}  // namespace
}  // namespace veltrix
