/*
 * Holds the pictures a report draws. The logo is read as a raster image when the object is built.
 * The cover and chart pictures are SVG renderers created on first request and kept in `vectors_`
 * by path. An unreadable renderer is kept as well, so a bad path is not read again. A missing logo
 * or cover is skipped silently, while an unreadable chart is an error.
 */
#include "veltrix/app/report_pictures.h"

#include <QPainter>
#include <QSvgRenderer>

#include "common/text_catalogue.h"

// The cover picture is a resource of this static library: it must be registered by hand.
static void registerReportResources() {
    // Qt's `Q_INIT_RESOURCE` cannot be used inside a namespace, which is why it sits in a free
    // function at global scope.
    Q_INIT_RESOURCE(report);
}

namespace veltrix {
namespace {

const char* const kCoverPicture = ":/report/cover.svg";

}  // namespace

ReportPictures::ReportPictures(const QString& logoPath) {
    // A function-local static runs the registration once per process, on the first construction,
    // whatever the number of instances.
    static const bool registered = (registerReportResources(), true);
    static_cast<void>(registered);
    if (!logoPath.isEmpty()) logo_.load(logoPath);
}

ReportPictures::~ReportPictures() = default;
ReportPictures::ReportPictures(ReportPictures&&) noexcept = default;
ReportPictures& ReportPictures::operator=(ReportPictures&&) noexcept = default;

double ReportPictures::logoAspect() const {
    // Returns 0 for a null image or a zero height, which avoids a division by zero.
    if (logo_.isNull() || logo_.height() == 0) return 0.0;
    return static_cast<double>(logo_.width()) / logo_.height();
}

QSvgRenderer* ReportPictures::vectorPicture(const std::string& path) {
    auto found = vectors_.find(path);
    if (found == vectors_.end()) {
        auto renderer = std::make_unique<QSvgRenderer>(QString::fromStdString(path));
        found = vectors_.emplace(path, std::move(renderer)).first;
    }
    // A renderer that failed to load stays in the map but is reported as null.
    return found->second->isValid() ? found->second.get() : nullptr;
}

rvx::Status ReportPictures::draw(QPainter& painter, const PictureItem& picture,
                                 const QRectF& rect) {
    switch (picture.kind) {
        case PictureKind::Logo:
            if (!logo_.isNull()) painter.drawImage(rect, logo_);
            return rvx::ok();
        case PictureKind::Cover:
            if (QSvgRenderer* cover = vectorPicture(kCoverPicture)) cover->render(&painter, rect);
            return rvx::ok();
        case PictureKind::Chart:
            break;
    }
    QSvgRenderer* chart = vectorPicture(picture.path);
    if (!chart) {
        return rvx::fail(rvx::trText("Report", "Unable to read the chart picture ") + picture.path);
    }
    chart->render(&painter, rect);
    return rvx::ok();
}

}  // namespace veltrix
