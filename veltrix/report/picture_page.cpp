#include <algorithm>
#include <filesystem>

#include "common/text_catalogue.h"
#include "veltrix/report/report_sections.h"

namespace veltrix {
namespace {

constexpr int kPictureTitleTop = 4000;
// The square starts clear of its title, which is taller than the half centimetre left above it.
constexpr int kPictureTop = kPictureTitleTop + kTitleHeight + 167;

}  // namespace

rvx::Status writePicturePage(PageWriter& pages, const ReportInput& input,
                             ChartPictureNumber number) {
    const std::filesystem::path path = input.pictureFolder / pictureFileName(number);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return rvx::fail(rvx::trText("Report", "The chart picture is missing: ") + path.string());
    }
    pages.startSection();
    pages.title(pictureTitle(number, input.shown), kPictureTitleTop);
    const int left = chartPicture(number).left;
    // The square keeps its size where the paper has room for it and shrinks where it has not.
    const PageRect& area = pages.textArea();
    const int side = std::min({kPictureSide, area.right - left, area.bottom - kPictureTop});
    pages.add(PictureItem{
        {left, kPictureTop, left + side, kPictureTop + side}, PictureKind::Chart, path.string()});
    return rvx::ok();
}

}  // namespace veltrix
