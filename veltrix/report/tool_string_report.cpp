/*
 * Writes the tool string as a table, with one row per bar in stored order giving its label and its
 * top and bottom formatted with the job's locale.
 */
#include "veltrix/report/report_sections.h"
#include "veltrix/report/report_text.h"
#include "veltrix/report/table_writer.h"

namespace veltrix {

void writeToolString(PageWriter& pages, const ReportInput& input) {
    // The heading callback ignores its argument and returns the same heading on every call.
    TableWriter table(pages, [](std::size_t) {
        return TableHeading{"Tool String", {{300, "Label"}, {4000, "Tool Top"}, {6000, "Tool Bottom"}}};
    });
    const std::vector<ToolBar>& bars = input.job.toolString.bars();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        std::vector<TextItem> cells{gridCell(pages, 300, 4000, bars[i].label),
                                    numberCell(6000, reportNumber(bars[i].top, input.job.locale)),
                                    numberCell(8000, reportNumber(bars[i].bottom, input.job.locale))};
        table.addRow(i, std::move(cells));
    }
}

}  // namespace veltrix
