#pragma once

#include "common/result.h"
#include "veltrix/report/chart_pictures.h"
#include "veltrix/report/page_writer.h"
#include "veltrix/report/report_input.h"

namespace veltrix {

// The sections of the report, each written where the layout places it.

// The cover: logo, the decorative picture with the program's caption, the well's name in red and
// the first well information rows with the test date.
void writeCoverPage(PageWriter& pages, const ReportInput& input);

// The filled well information rows, the maxima and minima of the data, and the comments when
// "Comment" is checked.
void writeWellInformation(PageWriter& pages, const ReportInput& input);

// The job log rows that have a time; nothing when the first row has none.
void writeJobLog(PageWriter& pages, const ReportInput& input);

// The tools of the tool string with their top and bottom below the depth reference.
void writeToolString(PageWriter& pages, const ReportInput& input);

// The stops of the gradient table; nothing when the first stop has no depth.
void writeGradientTable(PageWriter& pages, const ReportInput& input);

// A chart picture on its own page under its title. A picture file that is not there stops the
// building.
rvx::Status writePicturePage(PageWriter& pages, const ReportInput& input,
                             ChartPictureNumber number);

// A list of data points: every N-th point from the first.
void writeDataReport(PageWriter& pages, const ReportInput& input, DataReport report);

}  // namespace veltrix
