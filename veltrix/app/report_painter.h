#pragma once

#include <functional>

#include "common/result.h"
#include "veltrix/app/report_pictures.h"
#include "veltrix/report/page_model.h"

class QPagedPaintDevice;
class QPainter;
class QPageLayout;

namespace veltrix {

// Paints one page of the report model. The painter's device is the whole paper (no margins of
// its own); page units become device pixels by the device's resolution.
rvx::Status paintReportPage(QPainter& painter, const ReportDocument& document, const Page& page,
                            ReportPictures& pictures);

// The paper of the document, portrait and without margins of the device's own.
QPageLayout reportPageLayout(const ReportDocument& document);

// How painting goes: page by page straight onto the device, or each page first drawn into a
// picture at the device's resolution (for printers that cannot take the drawing directly).
enum class PaintMode { Direct, Rasterised };

// Called before each page is painted with its number (from 1) and the page count.
using PageProgress = std::function<void(int page, int count)>;

// Paints every page of the document onto a device whose page layout is already the document's,
// starting a new device page for each page after the first. Stops at the first failure.
rvx::Status paintReport(QPainter& painter, QPagedPaintDevice& device,
                        const ReportDocument& document, ReportPictures& pictures, PaintMode mode,
                        const PageProgress& progress = {});

}  // namespace veltrix
