// An erase cut short by a dead link, against the simulator on a pseudo-terminal: the group's copy
// stays on disk and the next connect puts it back.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "tests/common/temp_folder.h"
#include "tests/rvxmod/sim/simulator_process.h"

namespace rvxmod::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Reads the whole file as bytes; a file that cannot be opened yields an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Polls done every 50 ms and returns true as soon as it holds; it returns false once the limit has
// passed.
bool waitFor(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// A folder that does not exist or cannot be read counts as 0 entries.
std::size_t filesIn(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    return error ? 0 : static_cast<std::size_t>(std::distance(entries, fs::directory_iterator()));
}

TEST(InterruptedErase, GroupCutShortIsPutBackOnTheNextConnect) {
    const rvx::testing::TempFolder folder;
    const fs::path image = folder.file("flash.img");
    const fs::path link = uniqueLink("erase");
    // Emptied first so the count of kept copies starts from zero.
    const fs::path copies = testDataHome() / "RVX" / "RVXModular" / "Erase groups";
    fs::remove_all(copies);
    {  // The demo memory as it is before the erase.
        // The first run only creates the image, which is then stored as the state before the
        // erase.
        SimulatorProcess simulator(link, {"--image", image.string()});
        ASSERT_TRUE(appears(link));
        ASSERT_EQ(simulator.stop(), 0);
    }
    const std::string before = contents(image);

    const fs::path prg = folder.file("job.prg");
    // A one-interval program, written in binary so its CRLF line ends are kept.
    std::ofstream(prg, std::ios::binary) << "Program\r\n1,2\r\n";
    const fs::path output = folder.file("program.txt");
    const fs::path status = folder.file("program.status");
    {
        SimulatorProcess simulator(link, {"--image", image.string()});
        ASSERT_TRUE(appears(link));
        // Programming erases blocks 0 to 7 and writes 1 to 7 back before the new block 0; the
        // link dies meanwhile.
        runShell("(XDG_DATA_HOME='" + testDataHome().string() + "' timeout 300 " + RVXMOD_CLI_PATH +
                 " --port " + link.string() + " program --prg " + prg.string() + " > " +
                 output.string() + " 2>&1; echo $? > " + status.string() + ") >/dev/null 2>&1 &");
        // The CLI runs in the background and writes its exit status to a file. Exactly one kept
        // copy marks that the erase has begun.
        ASSERT_TRUE(waitFor([&] { return filesIn(copies) == 1; }, 60s)) << contents(output);
        std::this_thread::sleep_for(2s);  // the erase done, blocks 1 to 7 on their way back
        // Stopping the simulator kills the link while blocks are still being written back.
        ASSERT_EQ(simulator.stop(), 0);
        // Waits for the CLI to give up and write its status.
        ASSERT_TRUE(waitFor([&] { return fs::exists(status) && !contents(status).empty(); }, 300s));
    }
    EXPECT_EQ(contents(status), "1\n");
    EXPECT_TRUE(contains(contents(output), "A copy of the blocks is kept on this computer"))
        << contents(output);
    // The image differs from before, which shows the erase really was interrupted.
    ASSERT_TRUE(contents(image) != before) << "the erase was not cut short";
    ASSERT_EQ(filesIn(copies), 1u);

    SimulatorProcess simulator(link, {"--image", image.string()});
    ASSERT_TRUE(appears(link));
    // Connecting with --restore writes the kept blocks back and removes the copy, leaving the
    // image byte-for-byte as before.
    const CliRun restored = runCli("--port " + link.string() + " info --restore");
    EXPECT_EQ(restored.status, 0) << restored.output;
    EXPECT_TRUE(contains(restored.output, "The blocks have been put back.")) << restored.output;
    EXPECT_EQ(filesIn(copies), 0u);
    ASSERT_EQ(simulator.stop(), 0);
    EXPECT_TRUE(contents(image) == before) << "the memory differs from before the erase";
}

}  // namespace
}  // namespace rvxmod::testing
