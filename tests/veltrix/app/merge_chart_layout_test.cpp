/*
 * Checks how the merge chart places its stacked axes after a merge. Each test builds a ShownChart,
 * which sizes, shows and merges the chart so that axis offsets and margins are real pixels, then
 * hides series and reads the offsets again. Hiding always goes through ShownChart::hide, which
 * makes a graph invisible and then calls layOutAxes, and the tests read offsets only after that
 * call.
 */
#include <QtTest>
#include <memory>

#include "tests/veltrix/app/logged_job.h"
#include "veltrix/app/merge_chart.h"

namespace veltrix {
namespace {

// A merge chart of the job as "&Merge all" leaves it, on screen at a size a laptop gives it.
struct ShownChart {
    // resize and show come before showMerged, so the merge is laid out in a shown 1000 by 600
    // widget rather than an unsized one.
    explicit ShownChart(Job shownJob) : job(std::move(shownJob)) {
        chart = std::make_unique<MergeChart>(job, nullptr);
        chart->resize(1000, 600);
        chart->show();
        chart->showMerged();
    }

    // layOutAxes follows every hide so that each test reads offsets computed with the graph
    // already invisible.
    void hide(MergeChart::Series series) {
        chart->graph(series).setVisible(false);
        chart->layOutAxes();
    }

    Job job;
    std::unique_ptr<MergeChart> chart;
};

}  // namespace

class MergeChartLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hidingTheTemperaturesMovesThePressureAxisInByTheTemperatureAxisWidth() {
        ShownChart shown(testing::loggedJob());
        MergeChart& chart = *shown.chart;
        // The left axes stack outward with pressure beyond temperature, so the pressure offset is
        // the larger one.
        const int temperatureAt = chart.axis(TemperatureAxis).offset();
        const int pressureAt = chart.axis(PressureAxis).offset();
        QVERIFY(pressureAt > temperatureAt);
        const int leftMargin = chart.axisRect()->margins().left();
        chart.layOutAxes();  // laid out again without a change, nothing moves
        QCOMPARE(chart.axis(TemperatureAxis).offset(), temperatureAt);
        QCOMPARE(chart.axis(PressureAxis).offset(), pressureAt);

        shown.hide(MergeChart::Temp_m);
        QVERIFY(chart.axis(TemperatureAxis).visible());  // the RTD still shows on it
        shown.hide(MergeChart::RTD_m);
        QVERIFY(!chart.axis(TemperatureAxis).visible());
        // With both temperature series hidden the temperature axis hides and pressure takes its
        // old offset, while the left margin shrinks by the gap between the two offsets: offsets 40
        // and 95, for example, would move pressure to 40 and shrink the margin by 55.
        QCOMPARE(chart.axis(PressureAxis).offset(), temperatureAt);
        QCOMPARE(chart.axisRect()->margins().left(), leftMargin - (pressureAt - temperatureAt));
    }

    void speedAndTensionShareTheLeftEdgeInTheLowerAndUpperHalf() {
        ShownChart shown(testing::loggedJob());
        MergeChart& chart = *shown.chart;
        const QRect plot = chart.axisRect()->rect();
        const QRect speed = chart.axis(SpeedAxis).axisRect()->rect();
        const QRect tension = chart.axis(TensionAxis).axisRect()->rect();
        QCOMPARE(speed.left(), plot.left());
        QCOMPARE(tension.left(), plot.left());
        // Speed takes the lower half: its top lies within 20 pixels below the plot's middle and
        // its bottom within a pixel of the plot's bottom. Tension mirrors this in the upper half.
        QVERIFY(speed.top() > plot.center().y() && speed.top() < plot.center().y() + 20);
        QVERIFY(tension.bottom() < plot.center().y() && tension.bottom() > plot.center().y() - 20);
        QVERIFY(std::abs(speed.bottom() - plot.bottom()) <= 1);
        QVERIFY(std::abs(tension.top() - plot.top()) <= 1);
        // Temperature begins where the wider of the two ends; without them it is at the edge.
        QVERIFY(chart.axis(TemperatureAxis).offset() > 0);
        shown.hide(MergeChart::Speed_m);
        shown.hide(MergeChart::Tension_m);
        QCOMPARE(chart.axis(TemperatureAxis).offset(), 0);
    }

    void theRightSideStacksDepthThenCclThenSpinner() {
        ShownChart shown(testing::loggedJob());
        MergeChart& chart = *shown.chart;
        // On the right, depth sits at the edge, CCL outward of it and spinner outward of CCL.
        QCOMPARE(chart.axis(DepthAxis).offset(), 0);
        const int cclAt = chart.axis(CclAxis).offset();
        QVERIFY(cclAt > 0);
        QVERIFY(chart.axis(SpinnerAxis).offset() > cclAt);
        // Hiding CCL closes its gap: spinner moves in to exactly where CCL was.
        shown.hide(MergeChart::CCL_m);
        QCOMPARE(chart.axis(SpinnerAxis).offset(), cclAt);
    }
};

}  // namespace veltrix

QTEST_MAIN(veltrix::MergeChartLayoutTest)
#include "merge_chart_layout_test.moc"
