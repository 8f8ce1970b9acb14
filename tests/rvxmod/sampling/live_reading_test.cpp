/*
 * Checks decodeLiveReading, which splits a tool string's live answer into one group per tool,
 * walking from the end of the answer. It turns each group into display rows, either as raw counts
 * or as real values in the chosen units. Each group is a type byte followed by big-endian fields,
 * and its length is the tool's DataLength plus one. The converter used here is linear. The
 * DisplayLabels tests check the row labels and caption that go with these rows.
 */
#include "rvxmod/sampling/live_reading.h"

#include <gtest/gtest.h>

#include "rvxmod/model/tool_types.h"
#include "rvxmod/sampling/display_labels.h"
#include "tests/rvxmod/download/linear_converter.h"

namespace rvxmod {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Rows = std::vector<std::string>;

// A connected tool: sample size as the job table gives it unless told otherwise.
ToolObj tool(std::uint32_t type, std::int32_t serial, int sampleBytes = 0) {
    // DataLength holds the group size minus one; a size of 0 keeps the size from the job table.
    ToolObj made = makeJobTool(type, serial);
    if (sampleBytes > 0) made.DataLength = sampleBytes - 1;
    return made;
}

ConnectedToolString stringOf(TToolChain tools) {
    ConnectedToolString connected;
    connected.ToolChain = std::move(tools);
    // The live sample length is the sum of every tool's group size.
    for (const ToolObj& t : connected.ToolChain) connected.BytesPerLiveSample += t.DataLength + 1;
    return connected;
}

// Appends the low width bytes of value, most significant first.
void put(Bytes& bytes, std::uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A type byte, then two 3-byte counts, for 7 bytes in all.
Bytes gaugeGroup(std::uint32_t type, std::uint32_t raw1, std::uint32_t raw2) {
    Bytes group{static_cast<std::uint8_t>(type)};
    put(group, raw1, 3);
    put(group, raw2, 3);
    return group;
}

// A gauge group followed by a signed 2-byte spinner count, for 9 bytes in all.
Bytes rarodGroup(std::uint32_t raw1, std::uint32_t raw2, std::int16_t spinner) {
    Bytes group = gaugeGroup(kRarodIdirura, raw1, raw2);
    put(group, static_cast<std::uint16_t>(spinner), 2);
    return group;
}

Bytes countGroup(std::uint32_t type, std::uint32_t count, int width = 3) {
    Bytes group{static_cast<std::uint8_t>(type)};
    put(group, count, width);
    return group;
}

Bytes joined(std::initializer_list<Bytes> groups) {
    Bytes all;
    for (const Bytes& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

std::vector<Rows> rowsOf(const std::optional<LiveReading>& reading) {
    std::vector<Rows> rows;
    if (reading)
        for (const ToolReading& toolReading : *reading) rows.push_back(toolReading.rows);
    return rows;
}

class LiveReadingTest : public ::testing::Test {
protected:
    std::vector<Rows> decode(const ConnectedToolString& connected, const Bytes& answer) {
        return rowsOf(decodeLiveReading(answer, connected, format, converter));
    }
    ReadingFormat format;
    testing::LinearConverter converter;  // psi = raw1 / 100, C = raw2 / 1000, RTD C = count / 100
};

// The demo string: a gauge with a spinner, an RTD and a CCL.
const ConnectedToolString kDemo =
    stringOf({tool(kRarodIdirura, 201), tool(kRTD, 77), tool(kCCL, 310)});
// Raw 100000 gives 1000 psi and 100 C, and the RTD's 7000 gives 70 C.
const Bytes kDemoAnswer =
    joined({rarodGroup(100000, 100000, -30), countGroup(kRTD, 7000), countGroup(kCCL, 1234)});

TEST_F(LiveReadingTest, RawValuesAreWholeCountsAndTheGaugeSpinnerInRevolutions) {
    format.realValues = false;
    // The spinner count of -30 shows as -2.50, so 12 counts make one revolution.
    EXPECT_EQ(decode(kDemo, kDemoAnswer),
              (std::vector<Rows>{{"100000", "100000", "-2.50"}, {"7000"}, {"1234"}}));
}

TEST_F(LiveReadingTest, RealValuesFollowTheUnitsWithTwoDecimals) {
    format.realValues = true;
    // Case 2 takes the 14.3 atmosphere off 1000 psi and shows the spinner as -150.00, 60 times the
    // revolutions. Case 3 gives 1000 psi as 6894.76 and the temperatures in kelvin, and its
    // atmosphere leaves the pressure number unchanged.
    const struct {
        int pressureUnit;
        double atmosphere;
        int temperatureUnit;
        int spinnerUnit;
        Rows gauge;
        Rows rtd;
    } cases[] = {
        {0, 14.3, 0, 0, {"1000.00", "100.00", "-2.50"}, {"70.00"}},
        {1, 14.3, 1, 1, {"985.70", "212.00", "-150.00"}, {"158.00"}},
        {2, 98.6, 2, 0, {"6894.76", "373.15", "-2.50"}, {"343.15"}},
    };
    for (const auto& c : cases) {
        format.units.pressureUnitItem = c.pressureUnit;
        format.units.atmosphere = c.atmosphere;
        format.units.temperatureUnit = c.temperatureUnit;
        format.units.spinnerUnit = c.spinnerUnit;
        // The CCL stays a raw count in every unit.
        EXPECT_EQ(decode(kDemo, kDemoAnswer), (std::vector<Rows>{c.gauge, c.rtd, {"1234"}}))
            << c.pressureUnit;
    }
}

TEST_F(LiveReadingTest, AToolWithoutCalibrationShowsTheNullValue) {
    format.realValues = true;
    // These serial-0 tools have no calibration, so every row shows -999.25.
    const ConnectedToolString uncalibrated = stringOf({tool(kPiezo, 0), tool(kRTD, 0)});
    EXPECT_EQ(decode(uncalibrated, joined({gaugeGroup(kPiezo, 1, 2), countGroup(kRTD, 3)})),
              (std::vector<Rows>{{"-999.25", "-999.25"}, {"-999.25"}}));
}

TEST_F(LiveReadingTest, SpinnerShowsWholeRevolutionsRoundedHalfToEven) {
    const ConnectedToolString spinners = stringOf({tool(kSpinner, 5), tool(kSpinner, 6)});
    // 30 / 12 = 2.5 rounds to 2, and 42 / 12 = 3.5 rounds to 4: halves go to the even number.
    EXPECT_EQ(decode(spinners, joined({countGroup(kSpinner, 30, 2), countGroup(kSpinner, 42, 2)})),
              (std::vector<Rows>{{"2"}, {"4"}}));
}

TEST_F(LiveReadingTest, GroupsAreTakenFromTheEndAndAnUnknownToolEndsTheWalk) {
    // Sizes come from what each tool reported, not from its type.
    const ConnectedToolString connected =
        stringOf({tool(kCCL, 1), tool(9, 2, 2), tool(kZizorIrediz, 3), tool(kCCL, 4, 5)});
    // Reading from the end, the last CCL takes 5 bytes: its count 0x010203 = 66051, with 0xEE left
    // over. The twelve zeros fall to kZizorIrediz, which has no rows, and then come type 9's two
    // bytes. Type 9 is unknown, so the walk stops and the first CCL shows -999.25.
    const Bytes answer = joined(
        {countGroup(kCCL, 11), Bytes{9, 9}, Bytes(12, 0), countGroup(kCCL, 0x010203), Bytes{0xEE}});
    EXPECT_EQ(decode(connected, answer), (std::vector<Rows>{{"-999.25"}, {}, {}, {"66051"}}));
}

TEST_F(LiveReadingTest, AnAnswerShorterThanTheLiveSampleGivesNoReadingALongerOneIsCut) {
    format.realValues = false;
    // One byte short gives no reading at all.
    EXPECT_FALSE(decodeLiveReading(Bytes(kDemoAnswer.begin(), kDemoAnswer.end() - 1), kDemo, format,
                                   converter));
    Bytes longer = kDemoAnswer;
    longer.push_back(0x55);
    // An extra trailing byte changes nothing.
    EXPECT_EQ(decode(kDemo, longer), decode(kDemo, kDemoAnswer));
}

TEST(DisplayLabels, EveryShownRowHasItsLabelAndTheCaptionNamesTheTool) {
    // Pressure unit 3, temperature unit 1 and spinner unit 1 show as kPaG, DegF and Revs/Min.
    ReadingFormat real{true, {}};
    real.units.pressureUnitItem = 3;
    real.units.temperatureUnit = 1;
    real.units.spinnerUnit = 1;
    const ReadingFormat raw{false, real.units};
    const struct {
        std::uint32_t type;
        Rows real;
        Rows raw;
    } cases[] = {
        {kCCL, {"CCL (Raw)"}, {"CCL (Raw)"}},
        {kRTD, {"RTD (DegF)"}, {"RTD (Raw)"}},
        {kPiezo,
         {"Pressure (kPaG)", "Temperature (DegF)"},
         {"Pressure (Raw)", "Temperature (Raw)"}},
        {kRarodIdirura,
         {"Pressure (kPaG)", "Temperature (DegF)", "Revs (Revs/Min)"},
         {"Pressure (Raw)", "Temperature (Raw)", "Revs (Revs/Min)"}},
        {kSpinner, {"Revs (Raw)"}, {"Revs (Raw)"}},
        {kZizorIrediz, {}, {}},
        {42, {}, {}},
    };
    for (const auto& c : cases) {
        // CCL and spinner rows are raw in either format, while the gauge's Revs row keeps its unit
        // label even in raw format.
        EXPECT_EQ(displayRowLabels(c.type, real), c.real) << c.type;
        EXPECT_EQ(displayRowLabels(c.type, raw), c.raw) << c.type;
        // The label count is also the row count; kZizorIrediz and the unknown type 42 have none.
        EXPECT_EQ(c.real.size(), displayRowCount(c.type)) << c.type;
    }
    // The serial is padded to five digits in the caption.
    EXPECT_EQ(displayCaption(tool(kRarodIdirura, 201)), "RarodIdirura-SN: RP00201");
}

}  // namespace
}  // namespace rvxmod
