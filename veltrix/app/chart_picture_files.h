#pragma once

#include <filesystem>
#include <memory>

#include "common/result.h"

class QCustomPlot;
class QTemporaryDir;

namespace veltrix {

// The folder of one job's chart pictures: made in the system's temporary folder when first
// needed and removed with every picture in it when the job is cleared or the program closes.
class ChartPictureFolder {
public:
    ChartPictureFolder();
    ~ChartPictureFolder();
    ChartPictureFolder(const ChartPictureFolder&) = delete;
    ChartPictureFolder& operator=(const ChartPictureFolder&) = delete;

    rvx::Result<std::filesystem::path> path();
    void remove();

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

// The side of a saved chart picture in pixels. The printed square is 7 × 97 screen pixels wide;
// drawing the chart somewhat smaller makes its texts larger on paper, easier to read.
inline constexpr int kChartPicturePixels = 560;

// Saves the chart as a square vector picture (SVG), drawn afresh at that size so that nothing is
// stretched when it is printed into its square.
rvx::Status saveChartPicture(QCustomPlot& chart, const std::filesystem::path& path);

}  // namespace veltrix
