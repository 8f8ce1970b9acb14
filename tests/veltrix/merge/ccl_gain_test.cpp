/*
 * Tests askCclGain, which asks for a new CCL gain through the user port and stores the parsed
 * answer in the job. A cancel or the FALSE text keeps the old gain. Text that is not a number also
 * keeps it and reports one error, and zero is replaced by 0.05. The answer is read with the job
 * locale's decimal separator.
 */
#include "veltrix/merge/ccl_gain.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/scripted_user_port.h"

namespace veltrix {
namespace {

using rvx::testing::ScriptedUserPort;

struct GainCase {
    std::optional<std::string> typed;  // nothing: the prompt was cancelled
    double gain;
    bool complained;
};

class CclGainPrompt : public ::testing::TestWithParam<GainCase> {};

// Each case starts from a gain of 0.2 with one scripted answer, and the prompt text must be shown
// exactly once.
TEST_P(CclGainPrompt, SetsTheGainOnlyForANumberAndTakesZeroAsTheDefault) {
    Job job;
    job.cclGain = 0.2;
    ScriptedUserPort port;
    port.texts.push_back(GetParam().typed);

    askCclGain(job, port);
    EXPECT_EQ(port.textsOf(ScriptedUserPort::Kind::TextEntry),
              std::vector<std::string>{"Enter new CCL Gain value."});
    EXPECT_DOUBLE_EQ(job.cclGain, GetParam().gain);
    EXPECT_EQ(port.textsOf(ScriptedUserPort::Kind::Error).size(), GetParam().complained ? 1u : 0u);
}

// Both 0 and ' 0.000 ' read as zero and become 0.05, so surrounding blanks are accepted. A
// negative value such as -2 is stored as typed.
INSTANTIATE_TEST_SUITE_P(Answers, CclGainPrompt,
                         ::testing::Values(GainCase{std::nullopt, 0.2, false},
                                           GainCase{"FALSE", 0.2, false},
                                           GainCase{"abc", 0.2, true}, GainCase{"0", 0.05, false},
                                           GainCase{" 0.000 ", 0.05, false},
                                           GainCase{"0.125", 0.125, false},
                                           GainCase{"-2", -2, false}),
                         [](const ::testing::TestParamInfo<GainCase>& param) {
                             // Cases are named by index, since typed texts such as ' 0.000 ' hold
                             // characters that gtest does not allow in test names.
                             return "Answer" + std::to_string(param.index);
                         });

// With a comma as the decimal separator, 0,5 reads as 0.5.
TEST(CclGainPromptLocale, ReadsTheLocaleDecimalSeparator) {
    Job job;
    job.locale.decimalSeparator = ',';
    ScriptedUserPort port;
    port.texts.push_back("0,5");
    askCclGain(job, port);
    EXPECT_DOUBLE_EQ(job.cclGain, 0.5);
}

}  // namespace
}  // namespace veltrix
