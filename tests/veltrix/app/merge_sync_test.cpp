/*
 * Tests marking gauge events on the whole-merge chart and syncing them to a run. MergedPages
 * builds MergePages over the logged job, shows it at 1000 by 600, merges and replots, so pixelOf
 * can map any series point to screen coordinates. shiftClick releases the mouse over the point
 * after the one it means to pick, and yes/no answers go into the port before the click that asks.
 * The last test drives the full window instead, following the Sync events command's enabled state
 * through Merge all, run selection, deletion and clearing.
 */
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/app/logged_job.h"
#include "tests/veltrix/app/window_start.h"
#include "veltrix/app/chart_support.h"
#include "veltrix/app/date_time_conversion.h"
#include "veltrix/app/merge_pages.h"

namespace veltrix {
namespace {

using rvx::testing::ScriptedUserPort;

// The merge pages over a merged logging trip, shown at a laptop's size.
struct MergedPages {
    MergedPages() : job(testing::loggedJob()) {
        job.flags.merged = false;
        pages = std::make_unique<MergePages>(job, port, nullptr);
        pages->resize(1000, 600);
        pages->show();
        pages->mergeAll();
        // Replotting once means later coordToPixel calls use the laid-out axes.
        chart().replot();
    }

    MergeChart& chart() { return pages->wholeMerge(); }

    // The pixel of point `index` of a series on the merge chart.
    QPoint pixelOf(MergeChart::Series series, const DataSet& set, std::size_t index) {
        // Each series' own key and value axes are used, since the gauges sit on different value
        // axes of the same chart.
        const QCPGraph& graph = chart().graph(series);
        return QPoint(
            static_cast<int>(graph.keyAxis()->coordToPixel(chartSecondsFromDateTime(set.x(index)))),
            static_cast<int>(graph.valueAxis()->coordToPixel(set.y(index))));
    }

    // Releases the mouse with Shift over the point after `index`, which picks `index`.
    void shiftClick(MergeChart::Series series, const DataSet& set, std::size_t index) {
        QTest::mouseRelease(&chart(), Qt::LeftButton, Qt::ShiftModifier,
                            pixelOf(series, set, index + 1));
    }

    Job job;
    ScriptedUserPort port;
    std::unique_ptr<MergePages> pages;
};

}  // namespace

class MergeSyncTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aShiftClickOnAGaugeMarksItsEventAndTheMarkIsDrawn() {
        MergedPages merged;
        const DataSet& spinner = merged.job.data.Spinner;
        // A grab before the click gives the colour under the point before any mark is drawn.
        const QImage before = merged.chart().grab().toImage();
        merged.port.answers = {true};
        // Picks spinner point 120 with Shift; the one Yes answer confirms the event question whose
        // text is checked next.
        merged.shiftClick(MergeChart::Spinner_m, spinner, 120);
        QCOMPARE(merged.job.eventMarks.SelSpinner, 120);
        QVERIFY(merged.port.textsOf(ScriptedUserPort::Kind::YesNo)
                    .at(0)
                    .starts_with("Selecting Event\nTime   : "));

        // A black line runs down from the marked point where there was none.
        merged.chart().replot();
        const QImage after = merged.chart().grab().toImage();
        // Six pixels below the marked point falls on the mark's line, which was not black before
        // the click.
        const QPoint below = merged.pixelOf(MergeChart::Spinner_m, spinner, 120) + QPoint(0, 6);
        QCOMPARE(QColor(after.pixel(below)), QColor(Qt::black));
        QVERIFY(QColor(before.pixel(below)) != QColor(Qt::black));
    }

    void aGaugePointReadsOutAndOffersOnlyTheEventMark() {
        MergedPages merged;
        // The spies catch the read-out and hint signals the chart emits on a plain mouse move.
        QSignalSpy readout(&merged.chart(), &DataChart::readout);
        QSignalSpy hint(&merged.chart(), &MergeChart::hint);
        const DataSet& spinner = merged.job.data.Spinner;
        // The mouse goes to point 121, which the chart reads as point 120, so the read-out shows
        // spinner.y(120).
        const QPointF mouse = merged.pixelOf(MergeChart::Spinner_m, spinner, 121);
        QMouseEvent move(QEvent::MouseMove, mouse, merged.chart().mapToGlobal(mouse), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&merged.chart(), &move);
        QCOMPARE(readout.last().at(0).toString(),
                 "Spinner: " + readoutNumber(spinner.y(120)) + " rev/sec");
        // On a gauge point the hint offers only the Shift event mark, with no Ctrl run selection.
        QCOMPARE(hint.last().at(0).toString(), QStringLiteral("Press Shift+LeftMouse to Select "));
    }

    void syncEventsMovesTheGaugeOnTheChartAndKeepsASyncPoint() {
        MergedPages merged;
        // A run from 50 to 150 is set directly with its defined flag, and the pressure event is
        // marked at 160, past the run's end.
        merged.job.selection = {0, 0, 50, 150, MergeSelection::kRunDefined};
        merged.job.eventMarks.SelPressure = 160;
        const QCPGraph& graph = merged.chart().graph(MergeChart::Pressure_m);
        // This is the key before syncing; afterwards the event must sit earlier, at the time of
        // depth point 150.
        const double eventKey = graph.data()->at(160)->key;
        // clocksChanged must fire once for the sync.
        QSignalSpy redraw(merged.pages.get(), &MergePages::clocksChanged);

        merged.pages->syncEvents();
        QCOMPARE(redraw.count(), 1);
        // refresh is called before reading the graph, so the synced times are the ones on it.
        merged.pages->refresh();
        const DataSet& depth = merged.job.data.Depth;
        // The event now lies the run's length after the first sample of the run, which is the
        // run's start point itself here.
        QCOMPARE(graph.data()->at(160)->key, chartSecondsFromDateTime(depth.x(150)));
        QVERIFY(graph.data()->at(160)->key < eventKey);
        // The run's ends 50 and 150 come first and the pressure mark 160 follows; with no other
        // mark the rest stay -1, as the later test's {10, 90, -1, -1, -1} with no mark at all
        // shows.
        QCOMPARE(merged.job.syncPoints, (std::vector<SyncPoint>{{50, 150, 160, -1, -1}}));
    }

    void syncEventsIsOfferedOnlyWhileARunIsSelected() {
        const QTemporaryDir folder;
        testing::Start start(folder.path());
        start.window->show();
        start.loadDepthFile(QStringLiteral(RVX_FIXTURES_DIR "/merge/down_stop_up.rec"));
        // Sync events is off before a merge and right after Merge all, since no run is selected
        // yet.
        QAction& sync = *start.window->commands().syncEvents;
        QVERIFY(!sync.isEnabled());
        start.window->commands().mergeAll->trigger();
        QVERIFY(!sync.isEnabled());

        // The run from point 10 to point 90, picked as the depth record's points.
        MergePages& pages = start.window->mergePages();
        pages.wholeMerge().replot();
        const DataSet& depth = start.window->job().data.Depth;
        start.port.answers = {true, true};
        // Shift releases over points 11 and 91 pick 10 and 90 and define the run without merging
        // it.
        for (const std::size_t index : {std::size_t{10}, std::size_t{90}}) {
            const QPoint mouse(static_cast<int>(pages.wholeMerge().xAxis->coordToPixel(
                                   chartSecondsFromDateTime(depth.x(index + 1)))),
                               static_cast<int>(pages.wholeMerge().axis(DepthAxis).coordToPixel(
                                   depth.y(index + 1))));
            QTest::mouseRelease(&pages.wholeMerge(), Qt::LeftButton, Qt::ShiftModifier, mouse);
        }
        QVERIFY(start.window->job().selection.runDefined());
        QVERIFY(sync.isEnabled());
        // Triggering with no event marked stores a sync point holding only the run's ends.
        sync.trigger();
        QCOMPARE(start.window->job().syncPoints, (std::vector<SyncPoint>{{10, 90, -1, -1, -1}}));

        start.window->commands().deleteSelectedRun->trigger();
        QVERIFY(!sync.isEnabled());
        // Deleting the run disables Sync events again, and clearing the merge plot empties the
        // stored sync points.
        start.window->commands().clearMergePlot->trigger();
        QVERIFY(start.window->job().syncPoints.empty());
    }
};

}  // namespace veltrix

QTEST_MAIN(veltrix::MergeSyncTest)
#include "merge_sync_test.moc"
