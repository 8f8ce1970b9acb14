/*
 * Checks how a tool's identity is written as a code and a padded serial, that tool names and type
 * codes map to each other, and how cal date cells turn into day numbers and back.
 */
#include "rvxmod/model/tool_identity.h"

#include <gtest/gtest.h>

#include "common/date_time.h"
#include "rvxmod/model/cal_date_text.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod {
namespace {

TEST(ToolIdentity, CodeAndSerialPaddedToFiveDigits) {
    EXPECT_EQ(toolIdentityText("RR", 12), "RR00012");
    // A serial of more than five digits is written whole, not cut.
    EXPECT_EQ(toolIdentityText("RR", 123456), "RR123456");
    EXPECT_EQ(toolIdentityText("", 77), "00077");  // a tool without a code
    EXPECT_EQ(toolIdentityText(makeJobTool(kRarodIdirura, 201)), "RP00201");
    EXPECT_EQ(fiveDigitSerial(0), "00000");
}

TEST(ToolIdentity, NamesAndTypeCodesGoBothWays) {
    // Each type from kZizorIrediz to kSpinner must come back from its own name.
    for (std::uint32_t type = kZizorIrediz; type <= kSpinner; ++type) {
        EXPECT_EQ(GetToolID(GetToolName(type)), type) << GetToolName(type);
    }
    EXPECT_EQ(GetToolName(42), "Unrecognized");
    // An unknown type's name maps to 0, the same as an empty name.
    EXPECT_EQ(GetToolID("Unrecognized"), 0u);
    EXPECT_EQ(GetToolID(""), 0u);
}

TEST(CalDateText, CellsAcceptEachSeparatorAndRefuseOtherText) {
    const auto march4th2021 =
        static_cast<std::int32_t>(rvx::encodeDateTime({.year = 2021, .month = 3, .day = 4}));
    const struct {
        const char* cell;
        std::optional<std::int32_t> day;
    } cases[] = {{"2021/03/04", march4th2021},
                 {"2021-03-04", march4th2021},
                 {"2021\\03\\04", march4th2021},
                 {"2000/01/01", 36526},
                 {"2021/13/01", std::nullopt},
                 {"04.03.2021", std::nullopt},
                 {"", std::nullopt},
                 {"1899/12/29", std::nullopt}};  // before day 0: no day number for the tool
    for (const auto& c : cases) {
        EXPECT_EQ(calDateOfText(c.cell), c.day) << c.cell;
    }
    EXPECT_EQ(dayNumberText(36526), "2000/01/01");
    EXPECT_EQ(dayNumberText(march4th2021), "2021/03/04");
}

}  // namespace
}  // namespace rvxmod
