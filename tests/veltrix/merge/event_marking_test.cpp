/*
 * Tests markEvent, which puts a yes/no question about one sample of a gauge series to the user
 * port and, on yes, writes that sample's index into the job's event marks. ScriptedUserPort hands
 * out the queued answers in call order and records every question, so each test reads back both
 * the asked text and the marks left behind. The cases cover a refused and an accepted mark, the
 * spread of one click to the other series of an RVX file, and an index past the end of a series.
 */
#include "veltrix/merge/event_marking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/scripted_user_port.h"
#include "tests/veltrix/merge/merge_test_job.h"
#include "veltrix/data/job.h"

namespace veltrix {
namespace {

using rvx::testing::ScriptedUserPort;
using testing::sampledSeries;

// Gauge data of one RVX file: pressure, CCL and spinner sampled at the same moments, the RTD
// with one sample less.
Job gaugeJob(bool rvxLoaded) {
    Job job;
    job.locale = rvx::FormatSettings::invariant();
    job.flags.rvxLoaded = rvxLoaded;
    // Samples lie one second apart from 3600 s, so index 4 is 01:00:04 with pressure 1000 + 3604 =
    // 4604, printed as 4,604.00 below.
    job.data.Pressure = sampledSeries(3600, 3610, [](double s) { return 1000 + s; });
    job.data.Temperature = sampledSeries(3600, 3610, [](double) { return 80.0; });
    job.data.CCL = sampledSeries(3600, 3610, [](double) { return 1.0; });
    // Ending a second early gives the RTD a different sample count, which the RtdInRvx case and
    // the out-of-range test rely on.
    job.data.BHT = sampledSeries(3600, 3609, [](double) { return 75.0; });
    job.data.Spinner = sampledSeries(3600, 3610, [](double) { return 2.5; });
    return job;
}

// -1 in any field means unmarked.
struct Marks {
    int pressure;
    int ccl;
    int spinner;
};

void expectMarks(const Job& job, Marks expected) {
    EXPECT_EQ(job.eventMarks.SelPressure, expected.pressure);
    EXPECT_EQ(job.eventMarks.SelCCL, expected.ccl);
    EXPECT_EQ(job.eventMarks.SelSpinner, expected.spinner);
}

TEST(MarkEvent, AsksWithTheSeriesLabelsAndMarksOnlyOnYes) {
    Job job = gaugeJob(false);
    ScriptedUserPort port;
    // The first question is refused, the next two accepted.
    port.answers = {false, true, true};
    EXPECT_FALSE(markEvent(job, GaugeSeries::Pressure_m, 4, port));
    expectMarks(job, {-1, -1, -1});
    EXPECT_TRUE(markEvent(job, GaugeSeries::Pressure_m, 4, port));
    EXPECT_TRUE(markEvent(job, GaugeSeries::Spinner_m, 2, port));
    expectMarks(job, {4, -1, 2});
    // Question 0 was the refused one; the time label is padded to the series label's width,
    // Pressure here and Spinner below, so the colons line up.
    EXPECT_EQ(port.textsOf(ScriptedUserPort::Kind::YesNo).at(1),
              "Selecting Event\nTime    : 01:00:04\nPressure:4,604.00\n"
              "Do you want to mark this point ?");
    EXPECT_EQ(port.textsOf(ScriptedUserPort::Kind::YesNo).at(2),
              "Selecting Event\nTime   : 01:00:02\nSpinner:2.50\nDo you want to mark this point ?");
}

struct LinkedCase {
    const char* name;
    GaugeSeries clicked;
    bool rvxLoaded;
    Marks expected;
};

class LinkedMarks : public ::testing::TestWithParam<LinkedCase> {};

TEST_P(LinkedMarks, FollowTheClickedSeriesWhereCountsAgree) {
    Job job = gaugeJob(GetParam().rvxLoaded);
    ScriptedUserPort port;
    port.answers = {true};
    // Every case answers yes once at index 5; with rvxLoaded the mark also lands on each other
    // series whose sample count matches the clicked one's.
    ASSERT_TRUE(markEvent(job, GetParam().clicked, 5, port));
    expectMarks(job, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, LinkedMarks,
    ::testing::Values(LinkedCase{"PressureAlone", GaugeSeries::Pressure_m, false, {5, -1, -1}},
                      LinkedCase{"PressureInRvx", GaugeSeries::Pressure_m, true, {5, 5, 5}},
                      LinkedCase{"TempInRvx", GaugeSeries::Temp_m, true, {5, 5, 5}},
                      LinkedCase{"CclInRvx", GaugeSeries::CCL_m, true, {5, 5, 5}},
                      // The RTD has a sample less than the others: nothing else agrees.
                      LinkedCase{"RtdInRvx", GaugeSeries::RTD_m, true, {-1, 5, -1}},
                      LinkedCase{"SpinnerInRvx", GaugeSeries::Spinner_m, true, {5, 5, 5}}),
    [](const ::testing::TestParamInfo<LinkedCase>& param) { return param.param.name; });

TEST(MarkEvent, APointBeyondTheSeriesAsksNothing) {
    Job job = gaugeJob(true);
    ScriptedUserPort port;
    port.answers = {true};
    // Index 10 lies past the RTD's last sample, so markEvent returns false without asking, and the
    // port records no event at all.
    EXPECT_FALSE(markEvent(job, GaugeSeries::RTD_m, 10, port));
    EXPECT_TRUE(port.events.empty());
    expectMarks(job, {-1, -1, -1});
}

}  // namespace
}  // namespace veltrix
