#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "rvxmod/link/commands.h"
#include "rvxmod/sampling/sampling_run.h"
#include "tests/rvxmod/download/temp_folder.h"
#include "tests/rvxmod/memory/memory_line.h"

namespace rvxmod::testing {

// Keeps what a run hands over.
class RecordingObserver final : public SamplingObserver {
public:
    void started(const ReadingFormat& format) override { formats.push_back(format); }
    void show(const ShownReading& reading) override { shown.push_back(reading); }

    std::vector<ReadingFormat> formats;
    std::vector<ShownReading> shown;
};

// The demo tool string on virtual time, connected as far as sampling needs, in a fresh folder.
class SamplingTest : public TempFolderTest {
protected:
    SamplingTest() {
        for (const ToolObj& tool : line.toolString.ToolChain)
            line.toolString.BytesPerLiveSample += tool.DataLength + 1;
        line.lossy->lose = [this](std::uint8_t code) {
            if (code != link::kGetData) return false;
            ++dataRequests_;
            return loseDataRequest && loseDataRequest(dataRequests_);
        };
    }

    // Data requests the program sent, lost or not.
    int dataRequests() const { return dataRequests_; }

    MemoryLine line;
    // Given the number of each data request, from 1; true loses it on the line.
    std::function<bool(int)> loseDataRequest;

private:
    int dataRequests_ = 0;
};

}  // namespace rvxmod::testing
