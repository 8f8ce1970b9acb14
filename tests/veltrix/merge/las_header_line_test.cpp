#include "veltrix/merge/las_header_line.h"

#include <gtest/gtest.h>

#include <string>

namespace veltrix {
namespace {

struct LineCase {
    const char* name;
    const char* mnemonic;
    std::string data;
    const char* description;
    std::string line;
};

class LasHeaderLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(LasHeaderLine, KeepsTheColumnsWhereTheFieldsFitAndNeverDropOne) {
    const LineCase& c = GetParam();
    EXPECT_EQ(lasHeaderLine(c.mnemonic, c.data, c.description), c.line);
}

const std::string kCompany23 = "Deepwater Logging Svcs.";  // 23 characters

INSTANTIATE_TEST_SUITE_P(
    Cases, LasHeaderLine,
    ::testing::Values(
        LineCase{"Fits", " STRT.ft", "100.000", ": START DEPTH",
                 " STRT.ft      100.000               : START DEPTH"},
        LineCase{"CurveWithBlankData", " CCL.V", " ", ":  4  CCL",
                 " CCL.V                              :  4  CCL"},
        // Ends exactly at column 36: the description follows without a blank.
        LineCase{"DataEndsAtColumn36", " WELL.", std::string(22, 'W'), ": WELL NAME",
                 " WELL.        " + std::string(22, 'W') + ": WELL NAME"},
        // A 23-character company name reaches past column 36 and keeps its description.
        LineCase{"LongData", " COMP.", kCompany23, ": COMPANY NAME",
                 " COMP.        " + kCompany23 + " : COMPANY NAME"},
        // A unit filling the mnemonic field still gets a blank before the data.
        LineCase{"MnemonicFillsItsField", " DIFFT.degC/ft", " ", ":  9  DIFFERENTIAL-TEMP",
                 " DIFFT.degC/ft                      :  9  DIFFERENTIAL-TEMP"},
        LineCase{"LongMnemonic", " PDEN.kg/cm2/ft", "1", ": X",
                 " PDEN.kg/cm2/ft 1                   : X"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace veltrix
