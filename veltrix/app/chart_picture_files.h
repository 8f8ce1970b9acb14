#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "common/result.h"
#include "veltrix/report/chart_pictures.h"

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
// drawing the chart somewhat smaller makes its texts larger on paper, easier to read. The merge
// charts stack up to eight axes beside their plot and are drawn larger, so the plot keeps room.
int chartPicturePixels(ChartPictureNumber number);

// The chart of a picture; none when this program has no such chart to draw.
using ChartOfPicture = std::function<QCustomPlot*(ChartPictureNumber)>;

// Saves each chart as a square vector picture (SVG) under its fixed name in the folder, drawn
// afresh at its size so that nothing is stretched when it is printed into its square. The first
// picture that cannot be made stops the saving, naming it.
rvx::Status saveChartPictures(const std::vector<ChartPictureNumber>& numbers,
                              const ChartOfPicture& chartOf, const std::filesystem::path& folder);

}  // namespace veltrix
