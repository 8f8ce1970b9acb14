/*
 * Fills a flash image with what a tool string leaves after several runs. It marks one bad block,
 * writes the bad-block table and a sampling program into block 0, then has JobRecorder record
 * three jobs from the scenario's non-memory tools. Only the jobs the recorder returns are listed.
 */
#include "rvxmod/sim/recorded_memory.h"

#include "rvxmod/model/tool_types.h"
#include "rvxmod/sim/bad_block_table.h"
#include "rvxmod/sim/program_area.h"

namespace rvxmod::sim {

namespace {

constexpr FlashAddress kBadBlockInSecondJob{0, 0, 40, 0};
constexpr int kSamplesPerRun = 6000;
constexpr std::uint32_t kSecondTenths = 10;

std::vector<RecordedTool> sensorsOf(const Scenario& scenario) {
    std::vector<RecordedTool> tools;
    for (const SimTool& tool : scenario.tools) {
        // The memory module is left out, since only sensors record samples.
        if (tool.type != kMemory) tools.push_back({tool.type, tool.serialNumber});
    }
    return tools;
}

}  // namespace

std::vector<RecordedJob> recordScenarioJobs(const Scenario& scenario, FlashImage& flash) {
    flash.markBad(kBadBlockInSecondJob);
    writeBadBlockTable(flash);
    writeProgramArea(flash, {{"1", "2", ""}, {"2", "10", ""}});
    const std::vector<RecordedTool> sensors = sensorsOf(scenario);
    // A scenario with no sensors still gets the bad block, table and program, but no jobs.
    if (sensors.empty()) return {};
    const std::vector<RecordedTool> withoutFirst(sensors.begin() + 1, sensors.end());

    JobRecorder recorder(flash);
    std::vector<RecordedJob> jobs;
    // The second run has three segments, and its middle one holds 3000 samples without the first
    // sensor.
    const std::vector<JobRecording> runs{
        {{{sensors, kSamplesPerRun}}, 0, kSecondTenths},
        {{{sensors, kSamplesPerRun}, {withoutFirst, kSamplesPerRun / 2}, {sensors, kSamplesPerRun}},
         60000,
         kSecondTenths},
        {{{sensors, kSamplesPerRun / 3}}, 1234, 2 * kSecondTenths},
    };
    for (const JobRecording& run : runs) {
        if (const auto job = recorder.record(run)) jobs.push_back(*job);
    }
    return jobs;
}

}  // namespace rvxmod::sim
