// The lists of data points: depth, CCL, spinner, pressure and merge data.
#include <algorithm>
#include <cstddef>

#include "veltrix/data/merge_run.h"
#include "veltrix/report/report_sections.h"
#include "veltrix/report/report_text.h"
#include "veltrix/report/table_writer.h"

namespace veltrix {
namespace {

// Every table in these reports puts its "Time" header at this x.
constexpr int kTimeHeaderX = 100;

// One row of a list: the time at the left edge of the text area, then the numbers.
class RowCells {
public:
    // The time cell is built first, so it is always the first cell of its row; its y here is 0.
    RowCells(const PageWriter& pages, const rvx::FormatSettings& locale, rvx::DateTime time)
        : locale_(locale) {
        cells_.push_back(TextItem{pages.textX(0), 0, reportTime(time, locale), kBodyHeight, kBlack,
                                  Anchor::Left, 0});
    }
    // Each number is formatted with the locale the row was built with.
    void number(int rightEnd, double value) {
        cells_.push_back(numberCell(rightEnd, reportNumber(value, locale_)));
    }
    // A reading that is missing or, for the merge's pressure and temperature, not above 0.
    void numberOrDash(int rightEnd, double value, bool present) {
        if (present) {
            number(rightEnd, value);
        } else {
            // A dash takes the number's place at the same right end, so the column stays aligned.
            cells_.push_back(numberCell(rightEnd, "-"));
        }
    }
    // Moves the cells out, so take is called once, after the row's last cell.
    std::vector<TextItem> take() { return std::move(cells_); }

private:
    // A reference, so the locale must outlive the row; each report builds and takes its rows
    // inside one call.
    const rvx::FormatSettings& locale_;
    std::vector<TextItem> cells_;
};

// Every `every`-th index from 0 below `count`, each written by `writeRow(table, index)`.
template <class WriteRow>
void writeEvery(std::size_t count, int every, WriteRow&& writeRow) {
    // An `every` of 0 or below is read as 1, so the loop always advances; with every 3 and count
    // 7, indexes 0, 3 and 6 are written.
    const auto step = static_cast<std::size_t>(std::max(every, 1));
    for (std::size_t i = 0; i < count; i += step) writeRow(i);
}

void writeDepthReport(PageWriter& pages, const ReportInput& input) {
    const JobDataSets& data = input.job.data;
    // The Tension header and cells appear only when the tension series has points.
    const bool tension = !data.Tension_b.empty();
    TableWriter table(pages, [&](std::size_t) {
        TableHeading heading{"Depth Data Report",
                             {{kTimeHeaderX, "Time"}, {4000, "Depth"}, {6000, "Speed"}}};
        if (tension) heading.headers.push_back({8000, "Tension"});
        return heading;
    });
    // The depth series sets the rows; speed and tension cells are added only for indexes their
    // series reach.
    writeEvery(data.Depth.size(), input.options.everyOf(DataReport::Depth), [&](std::size_t i) {
        RowCells cells(pages, input.job.locale, data.Depth.x(i));
        // Each value ends 2000 right of its header's x: Depth 4000 to 6000, Speed 6000 to 8000,
        // Tension 8000 to 10000.
        cells.number(6000, data.Depth.y(i));
        if (i < data.Speed_b.size()) cells.number(8000, data.Speed_b.y(i));
        if (tension && i < data.Tension_b.size()) cells.number(10000, data.Tension_b.y(i));
        table.addRow(i, cells.take());
    });
}

// One side of a pair report: the series, referenced and not copied, whether it is shown, where its
// header starts and where its values end.
struct PairColumn {
    const DataSet& set;
    bool shown;
    const char* header;
    int headerX;
    int valueEnd;
};

// Two series listed side by side up to the longer one; the time is the first series' while it
// lasts. `headersFollowRows`: on continuation pages a header shows only while its series lasts.
void writePairReport(PageWriter& pages, const ReportInput& input, DataReport report,
                     const std::string& title, const PairColumn& first, const PairColumn& second,
                     bool headersFollowRows) {
    // With headersFollowRows, a continuation page whose first row lies past the end of a series
    // drops that series' header; the first page, with nextRow 0, keeps every shown header.
    const auto headerShown = [&](const PairColumn& column, std::size_t nextRow) {
        return column.shown && (!headersFollowRows || nextRow == 0 || nextRow < column.set.size());
    };
    TableWriter table(pages, [&](std::size_t nextRow) {
        TableHeading heading{title, {{kTimeHeaderX, "Time"}}};
        for (const PairColumn* column : {&first, &second}) {
            if (headerShown(*column, nextRow)) {
                heading.headers.push_back({column->headerX, column->header});
            }
        }
        return heading;
    });
    // Rows run to the longer series: a 100-point first series and a 60-point second give indexes 0
    // to 99, the last 40 with only a first-series value.
    const std::size_t rows = std::max(first.set.size(), second.set.size());
    writeEvery(rows, input.options.everyOf(report), [&](std::size_t i) {
        // Past the end of the first series, the time comes from the second, which is then the
        // longer one.
        const rvx::DateTime time = i < first.set.size() ? first.set.x(i) : second.set.x(i);
        RowCells cells(pages, input.job.locale, time);
        for (const PairColumn* column : {&first, &second}) {
            // A hidden series still counts toward the row count and can supply the time, but
            // writes no value.
            if (column->shown && i < column->set.size()) {
                cells.number(column->valueEnd, column->set.y(i));
            }
        }
        table.addRow(i, cells.take());
    });
}

void writeSpinnerReport(PageWriter& pages, const ReportInput& input) {
    const DataSet& spinner = input.job.data.Spinner;
    TableWriter table(pages, [](std::size_t) {
        return TableHeading{"Spinner Data Report", {{kTimeHeaderX, "Time"}, {4000, "rev/sec"}}};
    });
    writeEvery(spinner.size(), input.options.everyOf(DataReport::Spinner), [&](std::size_t i) {
        RowCells cells(pages, input.job.locale, spinner.x(i));
        // The value ends at 6200 while its header starts at 4000.
        cells.number(6200, spinner.y(i));
        table.addRow(i, cells.take());
    });
}

void writeMergeReport(PageWriter& pages, const ReportInput& input) {
    const std::vector<MergeRecord>& records = input.job.mergeRun.records;
    TableWriter table(pages, [](std::size_t) {
        return TableHeading{"Merge Data Report",
                            {{kTimeHeaderX, "Time"},
                             {4000, "Depth"},
                             {6000, "Speed"},
                             {8000, "Tension"},
                             {10000, "Pressure"},
                             {12000, "Temperature"}}};
    });
    writeEvery(records.size(), input.options.everyOf(DataReport::Merge), [&](std::size_t i) {
        const MergeRecord& record = records[i];
        RowCells cells(pages, input.job.locale, record.time);
        // Depth is always printed, with no missing-value check.
        cells.number(6000, record.depth);
        cells.numberOrDash(8000, record.speed, record.speed != kNullValue);
        cells.numberOrDash(10000, record.tension, record.tension != kNullValue);
        // Speed and tension are missing only at kNullValue, but pressure and temperature print a
        // dash at 0 or below.
        cells.numberOrDash(12000, record.pressure, record.pressure > 0);
        cells.numberOrDash(14000, record.temperature, record.temperature > 0);
        table.addRow(i, cells.take());
    });
}

}  // namespace

// Each case returns the void call; a report value outside the enumeration writes nothing.
void writeDataReport(PageWriter& pages, const ReportInput& input, DataReport report) {
    const JobDataSets& data = input.job.data;
    const SeriesShown& shown = input.shown;
    switch (report) {
        case DataReport::Depth:
            return writeDepthReport(pages, input);
        case DataReport::Ccl:
            // The CCL report drops a header on continuation pages once its series has run out; the
            // pressure report below keeps both.
            return writePairReport(pages, input, report, cclReportTitle(shown),
                                   {data.CCL, shown.ccl, "CCL", 4000, 6200},
                                   {data.BHT, shown.rtd, "RTD Temperature", 6000, 8400}, true);
        case DataReport::Spinner:
            return writeSpinnerReport(pages, input);
        case DataReport::Pressure:
            return writePairReport(pages, input, report, pressureReportTitle(shown),
                                   {data.Pressure, shown.pressure, "Pressure", 4000, 6200},
                                   {data.Temperature, shown.temperature, "Temperature", 6000, 8400},
                                   false);
        case DataReport::Merge:
            return writeMergeReport(pages, input);
    }
}

}  // namespace veltrix
