/*
 * Checks the report command of veltrix-cli, which turns a saved project into a PDF made of the
 * sections and items named on the command line. The tests count the pages both in the printed
 * summary and in the PDF itself. They check that an item without data is left out of an "all" list
 * but fails when named alone. A project that does not open fully, or a logo that cannot be read,
 * must write no PDF, and a malformed command line is a usage error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "common/text_file.h"
#include "tests/common/temp_folder.h"
#include "tests/veltrix/cli/cli_run.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;

// A static gradient survey: depth, pressure, CCL/RTD and spinner files, merged over the trip down,
// three stops, the well information, job log and comments filled.
const std::string kFixtures = std::string(RVX_FIXTURES_DIR) + "/report/";
// The demo project names its data files relative to its own folder, starting with "demo_".
const std::string kDemoJob = kFixtures + "demo_job.rep";

// The PDF's page objects ("/Type /Page", not the "/Type /Pages" tree); -1 when it is no PDF.
int pdfPageCount(const std::string& path) {
    // The file is read whole in binary mode. A missing file gives an empty string, which fails the
    // "%PDF" check and returns -1.
    std::ifstream file(path, std::ios::binary);
    const std::string pdf{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!pdf.starts_with("%PDF")) return -1;
    // "[^s]" needs one more character after "Page" that is not "s", so the "/Type /Pages" tree
    // object is not counted.
    static const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

class ReportCommand : public ::testing::Test {
protected:
    std::string file(const std::string& name) const { return folder_.file(name).string(); }

    // The demo project with an edit, saved in the test's folder with its data files named by
    // their full paths.
    std::string editedDemo(const std::string& from, const std::string& to) const {
        // Only the text is copied, so the saved copy must name its data files by full path to keep
        // them reachable from the temporary folder.
        std::string text = rvx::readTextFile(kDemoJob).value();
        for (std::size_t at = text.find("=demo_"); at != std::string::npos;
             at = text.find("=demo_", at + 1)) {
            // The insert goes after the "=", so a value such as "demo_ccl.rec" becomes the fixture
            // folder followed by "demo_ccl.rec".
            text.insert(at + 1, kFixtures);
        }
        // Only the first occurrence is edited. "from" is matched against the text after the paths
        // were made full, so callers include the fixture folder in it.
        if (!from.empty()) text.replace(text.find(from), from.size(), to);
        const std::string path = file("job.rep");
        EXPECT_TRUE(rvx::writeFileAtomically(path, text));
        return path;
    }

private:
    const rvx::testing::TempFolder folder_;
};

TEST_F(ReportCommand, WritesTheWholeReportOfAProjectAsOnePdfPageForEachPage) {
    const std::string pdf = file("report.pdf");
    // The options ask for every section, five charts and every data list with one point in 100
    // kept, on A4 paper.
    const testing::CliRun run = testing::runVeltrixCli(
        "report " + kDemoJob + " --pdf " + pdf +
        " --cover --well-info --comment --job-log --charts speed-depth,depth-time,gradient,merge,"
        "run --gradient-table --data all --every 100 --paper A4");
    ASSERT_EQ(run.status, 0) << run.out;
    // Cover, well information, job log, five pictures, gradient table and a page per list of
    // at most 17 rows: fourteen.
    EXPECT_NE(run.out.find("pages: 14\npaper: A4\nwritten: " + pdf + "\n"), std::string::npos)
        << run.out;
    EXPECT_EQ(pdfPageCount(pdf), 14);
}

TEST_F(ReportCommand, AnItemOfAnAllListWithoutDataIsLeftOutAndOneNamedAloneIsAFailure) {
    // The spinner file name is blanked, so the project has no spinner data to print.
    const std::string project =
        editedDemo("SpinnerFileName=" + kFixtures + "demo_spinner.rec", "SpinnerFileName=");
    const std::string pdf = file("report.pdf");
    const testing::CliRun all =
        testing::runVeltrixCli("report " + project + " --pdf " + pdf + " --data all --every 1000");
    ASSERT_EQ(all.status, 0) << all.out;
    EXPECT_NE(all.out.find("spinner left out: the project has nothing to print for it"),
              std::string::npos)
        << all.out;
    EXPECT_NE(all.out.find("pages: 4\n"), std::string::npos) << all.out;

    // The first PDF is removed so the final existence check reflects only the second run.
    fs::remove(pdf);
    // Named explicitly, the spinner list without data fails the whole report with status 1, and no
    // PDF is written.
    const testing::CliRun named = testing::runVeltrixCli("report " + project + " --pdf " + pdf +
                                                         " --data depth,spinner --well-info");
    EXPECT_EQ(named.status, 1) << named.out;
    EXPECT_NE(named.out.find("spinner: the project has nothing to print for it"), std::string::npos)
        << named.out;
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(ReportCommand, AProjectThatDoesNotOpenWholeWritesNoPdf) {
    // The CCL file name points at a file that does not exist, so the project cannot be opened
    // fully.
    const std::string project = editedDemo(kFixtures + "demo_ccl.rec", kFixtures + "gone_ccl.rec");
    const std::string pdf = file("report.pdf");
    const testing::CliRun run =
        testing::runVeltrixCli("report " + project + " --pdf " + pdf + " --well-info");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("gone_ccl.rec"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(ReportCommand, AWrongCommandLineIsAUsageErrorAndAMissingFileAFailure) {
    const std::string pdf = " --pdf " + file("report.pdf");
    const std::pair<std::string, std::string> usageErrors[] = {
        {kDemoJob + pdf, "ask for at least one section"},
        {kDemoJob + pdf + " --logo " + kFixtures + "demo_job.rep", "ask for at least one section"},
        {kDemoJob + " --well-info", "--pdf"},
        {kDemoJob + pdf + " --charts speed-depth,tension", "no such report item: \"tension\""},
        {kDemoJob + pdf + " --data all,depth", "no such report item: \"all\""},
        {kDemoJob + pdf + " --data depth --every 0", "--every: 0 is not allowed"},
        {kDemoJob + pdf + " --well-info --paper letter", "no such paper: \"letter\""},
        {pdf + " --well-info", "give one project file"},
    };
    for (const auto& [arguments, message] : usageErrors) {
        const testing::CliRun run = testing::runVeltrixCli("report " + arguments);
        EXPECT_EQ(run.status, 2) << arguments << "\n" << run.out;
        EXPECT_NE(run.out.find(message), std::string::npos) << arguments << "\n" << run.out;
    }
    const testing::CliRun missing =
        testing::runVeltrixCli("report /no/such/job.rep" + pdf + " --well-info");
    EXPECT_EQ(missing.status, 1) << missing.out;
    // With a section requested, a logo file that is not a picture fails with status 1 instead.
    const testing::CliRun badLogo =
        testing::runVeltrixCli("report " + kDemoJob + pdf + " --well-info --logo " + kDemoJob);
    EXPECT_EQ(badLogo.status, 1) << badLogo.out;
    EXPECT_NE(badLogo.out.find("cannot read the logo picture"), std::string::npos) << badLogo.out;
    // None of the runs in this test, usage errors and failures alike, may leave a PDF behind.
    EXPECT_FALSE(fs::exists(file("report.pdf")));
}

}  // namespace
}  // namespace veltrix
