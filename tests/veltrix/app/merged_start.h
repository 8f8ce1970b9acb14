#pragma once

#include <QString>
#include <QtTest>

#include "tests/veltrix/app/window_start.h"
#include "veltrix/app/date_time_conversion.h"
#include "veltrix/app/merge_pages.h"

namespace veltrix::testing {

// Down from 100 ft to 300 ft, twenty seconds at rest, and back up; a point every 2 s.
inline const QString downStopUp = QStringLiteral(RVX_FIXTURES_DIR "/merge/down_stop_up.rec");

// A window with the depth record loaded and merged, shown so the charts have their size.
struct MergedStart : Start {
    explicit MergedStart(const QString& folder) : Start(folder) {
        window->show();
        loadDepthFile(downStopUp);
        window->commands().mergeAll->trigger();
    }

    MergePages& merge() { return window->mergePages(); }

    // Releases the mouse over the point after `index` of the depth record, which picks `index`.
    void pick(std::size_t index, Qt::KeyboardModifiers modifiers) {
        MergeChart& chart = merge().wholeMerge();
        chart.replot();
        const DataSet& depth = window->job().data.Depth;
        const QPoint mouse(
            static_cast<int>(
                chart.xAxis->coordToPixel(chartSecondsFromDateTime(depth.x(index + 1)))),
            static_cast<int>(chart.axis(DepthAxis).coordToPixel(depth.y(index + 1))));
        QTest::mouseRelease(&chart, Qt::LeftButton, modifiers, mouse);
    }

    // Picks a run from point `first` to point `last` with Ctrl, answering Yes twice.
    void pickRun(std::size_t first, std::size_t last) {
        port.answers.insert(port.answers.end(), {true, true});
        pick(first, Qt::ControlModifier);
        pick(last, Qt::ControlModifier);
    }
};

}  // namespace veltrix::testing
