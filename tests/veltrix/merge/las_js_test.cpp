// Our LAS files read by an independent LAS 2.0 reader (the npm package las-js, installed by
// scripts/setup-las-js); skipped where Node.js or the package is missing.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "tests/veltrix/merge/las_test_job.h"
#include "veltrix/merge/las_file.h"

namespace veltrix {
namespace {

namespace fs = std::filesystem;

// The reader's printout of the file, or nothing when it could not be run or failed.
std::optional<std::string> readWithLasJs(const fs::path& file) {
    // NODE_PATH points node at the locally installed package. Each path is single-quoted for the
    // shell, and 2>&1 folds the reader's errors into the captured printout.
    const std::string command = "NODE_PATH='" RVX_LAS_JS_DIR
                                "/node_modules' node '" RVX_LAS_JS_SCRIPT "' '" +
                                file.string() + "' 2>&1";
    // pclose as deleter closes the pipe and waits for node on every return.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    // popen gives null when the shell cannot be started.
    if (!pipe) return std::nullopt;
    std::string output;
    std::array<char, 4096> buffer;
    // Reads until fread returns 0, at the end of output or on error.
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) {
        output.append(buffer.data(), read);
    }
    return output;
}

// A set, since the test only asks whether each expected line was printed; a last line without a
// newline is dropped.
std::set<std::string> linesOf(const std::string& text) {
    std::set<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.insert(text.substr(start, end - start));
    }
    return lines;
}

TEST(LasJs, ReadsEveryCurveAndTheWellInformationWeWrite) {
    // std::system runs the shell lookup; a nonzero status means node is not on the PATH.
    if (std::system("command -v node >/dev/null 2>&1") != 0) GTEST_SKIP() << "no node";
    if (!fs::exists(RVX_LAS_JS_DIR "/node_modules/las-js/package.json")) {
        GTEST_SKIP() << "las-js is not installed: run scripts/setup-las-js";
    }
    Job job = testing::lasJob();
    job.includePseudoDensity = true;
    LasSource source = testing::lasSource();
    source.wellValues[0] = "Deepwater Logging Services International";
    const fs::path file = fs::path(::testing::TempDir()) / "las_js_read.las";
    // Pseudo density adds PDEN and DIFFT, and the long company name overflows its header field;
    // both must read back intact.
    ASSERT_TRUE(writeLasFile(file, job, source).ok());

    const std::optional<std::string> printed = readWithLasJs(file);
    ASSERT_TRUE(printed);
    const std::set<std::string> lines = linesOf(*printed);
    // Rows print without padding, so 100.100 reads as 100.1 and -999.25 is the spinner's null.
    // rows=9 covers 100.0 to 100.8 ft in 0.1 ft steps.
    for (const char* expected : {
             "version=2",
             "wrap=false",
             "curves=DEPT,LSPD,LTEN,CCL,CFSRATE,CTP,Temp,PDEN,DIFFT",
             "well.STRT=ft|100.000|START DEPTH",
             "well.STOP=ft|100.800|STOP DEPTH",
             "well.STEP=ft|0.1|STEP VALUE",
             "well.NULL=none|-999.25|NULL VALUE",
             "well.COMP=none|Deepwater Logging Services International|COMPANY NAME",
             "well.DATE=none|03/15/2023|LOGDATE {MM-DD-YYYY}",
             "curve.PDEN=psi/ft|8  PSEUDO-DENSITY",
             "curve.DIFFT=degF/ft|9  DIFFERENTIAL-TEMP",
             "rows=9",
             "row1=100.1,0.4,500.4,-1,-999.25,1000.8,160.08,8,0.8",
             "row8=100.8,3.2,503.2,3,13.2,1006.4,160.64,8,0.8",
         }) {
        // A miss shows the whole printout, which also holds node's error text.
        EXPECT_TRUE(lines.contains(expected)) << expected << "\nlas-js printed:\n" << *printed;
    }
}

}  // namespace
}  // namespace veltrix
