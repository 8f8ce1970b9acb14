#pragma once

#include <filesystem>

#include "common/result.h"
#include "veltrix/app/report_painter.h"

namespace veltrix {

// Writes the report as a PDF file of vector pages on its paper. The file appears only when the
// whole document was written; a failure leaves an existing file as it was.
rvx::Status writeReportPdf(const std::filesystem::path& path, const ReportDocument& document,
                           ReportPictures& pictures, const PageProgress& progress = {});

}  // namespace veltrix
