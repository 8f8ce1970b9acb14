/*
 * Writes the report as a PDF through QSaveFile: output goes to a temporary file and replaces the
 * target only on `commit`. An empty document is refused before any file is opened. Pages are
 * painted directly, as vectors, by a QPdfWriter at 1200 dpi.
 */
#include "veltrix/app/report_pdf.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "common/text_catalogue.h"

namespace veltrix {
namespace {

constexpr int kPdfResolution = 1200;

rvx::Error writeFailure(const std::filesystem::path& path) {
    return rvx::fail(rvx::trText("Report", "Unable to write the PDF file ") + path.string());
}

}  // namespace

rvx::Status writeReportPdf(const std::filesystem::path& path, const ReportDocument& document,
                           ReportPictures& pictures, const PageProgress& progress) {
    if (document.pages.empty()) {
        return rvx::fail(rvx::trText("Report", "The report has no pages to write."));
    }
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly)) return writeFailure(path);
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setPageLayout(reportPageLayout(document));
        writer.setCreator(QStringLiteral("Veltrix"));
        QPainter painter(&writer);
        if (!painter.isActive()) return writeFailure(path);
        const rvx::Status painted =
            paintReport(painter, writer, document, pictures, PaintMode::Direct, progress);
        if (!painted) {
            painter.end();
            file.cancelWriting();
            return painted;
        }
    }
    if (!file.commit()) return writeFailure(path);
    return rvx::ok();
}

}  // namespace veltrix
