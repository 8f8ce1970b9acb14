/*
 * Tests the tool string page's grid and chart together on a job with a pressure bar, a collar
 * locator bar and a spinner bar, which sit in rows 1 to 3 below the Depth row. PageFixture types
 * into the grid through the model's setData, reads cells back as text and finds each row's bar at
 * the same index in the chart. Typed positions, labels and orders are checked in both the job and
 * the chart.
 */
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "tests/support/scripted_user_port.h"
#include "veltrix/app/tool_string_chart.h"
#include "veltrix/app/tool_string_model.h"
#include "veltrix/app/tool_string_page.h"

namespace veltrix {
namespace {

using rvx::testing::ScriptedUserPort;

// A job whose readers found a pressure gauge, a collar locator and a spinner.
struct PageFixture {
    PageFixture() {
        for (auto label : {kPressureBarLabel, kCclBarLabel, kSpinnerBarLabel}) {
            job.toolString.addBar(std::string(label));
        }
        page = std::make_unique<ToolStringPage>(job, port, nullptr);
    }

    QAbstractItemModel& model() { return *page->grid().model(); }
    // Returns setData's result, false when the page refuses the typed value.
    bool type(int row, int column, const QString& value) {
        return model().setData(model().index(row, column), value);
    }
    QString shown(int row, int column) { return model().index(row, column).data().toString(); }
    // The chart keeps one bar per grid row, at the row's index.
    QCPBars& bar(int row) { return *qobject_cast<QCPBars*>(page->chart().plottable(row)); }

    Job job;
    ScriptedUserPort port;
    std::unique_ptr<ToolStringPage> page;
};

}  // namespace

class ToolStringPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedPositionsMoveTheBarsAndATypedLabelIsRestored() {
        PageFixture f;
        QVERIFY(f.type(1, ToolStringModel::TopColumn, QStringLiteral("8.5")));
        QVERIFY(f.type(1, ToolStringModel::BottomColumn, QStringLiteral("10")));
        QCOMPARE(f.job.toolString.bars()[1].bottom, 10.0);
        QCOMPARE(f.bar(1).baseValue(), 8.5);
        // The bar starts at the top position 8.5, and its length of 1.5 reaches the bottom at 10.
        QCOMPARE(f.bar(1).baseValue() + f.bar(1).data()->at(0)->mainValue(), 10.0);
        QCOMPARE(f.bar(1).name(), QStringLiteral("Pressure"));

        // Labels cannot be typed over: the edit is refused and both the job and the grid keep the
        // old label.
        QVERIFY(!f.type(2, ToolStringModel::LabelColumn, QStringLiteral("Gamma")));
        QCOMPARE(f.job.toolString.bars()[2].label, std::string("Collar Locator"));
        QCOMPARE(f.shown(2, ToolStringModel::LabelColumn), QStringLiteral("Collar Locator"));

        // A bad number reports an error, and the grid still shows the earlier 10.
        QVERIFY(!f.type(1, ToolStringModel::BottomColumn, QStringLiteral("ten")));
        QCOMPARE(f.port.textsOf(ScriptedUserPort::Kind::Error),
                 std::vector<std::string>{"'ten' is not a valid floating point value."});
        QCOMPARE(f.shown(1, ToolStringModel::BottomColumn), QStringLiteral("10"));
    }

    void updateOrderReordersGridAndChartByTheTypedOrders() {
        PageFixture f;
        f.type(1, ToolStringModel::OrderColumn, QStringLiteral("3"));
        f.type(2, ToolStringModel::OrderColumn, QStringLiteral("1"));
        f.type(3, ToolStringModel::OrderColumn, QStringLiteral("2"));
        f.type(1, ToolStringModel::BottomColumn, QStringLiteral("10"));
        // Typed orders 3, 1 and 2 give Collar Locator, Spinner, Pressure after the Depth row;
        // orders are renumbered to the rows, and Pressure's bottom of 10 moves with it to row 3.
        f.page->updateOrderButton().click();

        const QStringList expected{"Depth", "Collar Locator", "Spinner", "Pressure"};
        for (int row = 0; row < 4; ++row) {
            QCOMPARE(f.shown(row, ToolStringModel::LabelColumn), expected[row]);
            QCOMPARE(f.shown(row, ToolStringModel::OrderColumn), QString::number(row));
            QCOMPARE(f.bar(row).name(), expected[row]);
        }
        QCOMPARE(f.shown(3, ToolStringModel::BottomColumn), QStringLiteral("10"));
        auto ticker = qSharedPointerCast<QCPAxisTickerText>(f.page->chart().yAxis->ticker());
        // The y-axis ticks carry the labels, so tick 1 names the bar now in row 1.
        QCOMPARE(ticker->ticks().value(1), QStringLiteral("Collar Locator"));
    }

    void bothPositionAxesNameTheDepthUnitAndFollowItsChange() {
        PageFixture f;
        QCOMPARE(f.page->chart().xAxis->label(), QStringLiteral("(ft)"));
        f.job.setDepthUnits(DepthUnitSystem::Meters);
        f.job.toolString.addBar("RTD");
        // The unit change and the new bar show only after reload, which renames both position axes
        // and adds a fifth row and bar.
        f.page->reload();
        QCOMPARE(f.page->chart().xAxis->label(), QStringLiteral("(m)"));
        QCOMPARE(f.page->chart().xAxis2->label(), QStringLiteral("(m)"));
        QCOMPARE(f.model().rowCount(), 5);
        QCOMPARE(f.page->chart().plottableCount(), 5);
    }
};

}  // namespace veltrix

QTEST_MAIN(veltrix::ToolStringPageTest)
#include "tool_string_page_test.moc"
