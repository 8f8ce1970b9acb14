#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <memory>
#include <string>

#include "common/result.h"
#include "veltrix/report/page_model.h"

class QPainter;
class QSvgRenderer;

namespace veltrix {

// The pictures a report draws: the company logo, the decorative cover picture and the chart
// pictures, each loaded once.
class ReportPictures {
public:
    // `logoPath` empty: no logo.
    explicit ReportPictures(const QString& logoPath = {});
    ~ReportPictures();
    ReportPictures(ReportPictures&&) noexcept;
    ReportPictures& operator=(ReportPictures&&) noexcept;

    // Width over height of the logo; 0 when there is none or it cannot be read.
    double logoAspect() const;

    // Draws the picture into its rectangle; a chart picture that cannot be read fails.
    rvx::Status draw(QPainter& painter, const PictureItem& picture, const QRectF& rect);

private:
    QSvgRenderer* vectorPicture(const std::string& path);

    QImage logo_;
    std::map<std::string, std::unique_ptr<QSvgRenderer>> vectors_;
};

}  // namespace veltrix
