#include "rvxmod/model/tool_names.h"

#include <gtest/gtest.h>

#include <string>

#include "common/text_catalogue.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod {
namespace {

// Another interface language for the test's length: tool names and codes marked as translated.
class MarkedLanguage {
public:
    MarkedLanguage() {
        rvx::installTextLookup([](const char* context, const char* source) {
            return std::string(context) == "ToolTypes" ? "es:" + std::string(source)
                                                       : std::string(source);
        });
    }
    ~MarkedLanguage() { rvx::installTextLookup(nullptr); }
    MarkedLanguage(const MarkedLanguage&) = delete;
    MarkedLanguage& operator=(const MarkedLanguage&) = delete;
};

TEST(RetranslateToolNames, ToolStringJobsAndMemoryFollowTheNewLanguage) {
    ConnectedToolString toolString;  // read while the interface was English
    toolString.ToolChain = {makeJobTool(kCCL, 310), makeJobTool(kSpinner, 5)};
    toolString.Memory.Name = toolTypeName(kMemory);
    toolString.Memory.Code = toolTypeCode(kMemory);
    toolString.Memory.Jobs.resize(2);
    toolString.Memory.Jobs[1].Tools = {makeJobTool(kRarodIdirura, 201)};

    const MarkedLanguage spanish;
    retranslateToolNames(toolString);
    EXPECT_EQ(toolString.ToolChain[0].ToolName, "es:CCL");
    EXPECT_EQ(toolString.ToolChain[0].ToolCode, "es:RC");
    EXPECT_EQ(toolString.ToolChain[1].ToolName, "es:Spinner");
    EXPECT_EQ(toolString.Memory.Jobs[1].Tools[0].ToolName, "es:RarodIdirura");
    EXPECT_EQ(toolString.Memory.Name, "es:Memory");
    EXPECT_EQ(toolString.Memory.Code, "es:RL");
    // Each name is the one the type table gives now, so a look-up by name finds the tool.
    for (const ToolObj& tool : toolString.ToolChain)
        EXPECT_EQ(tool.ToolName, toolTypeName(tool.ToolType));
}

TEST(RetranslateToolNames, AMemoryModuleNeverFoundStaysUnnamed) {
    ConnectedToolString toolString;
    const MarkedLanguage spanish;
    retranslateToolNames(toolString);
    EXPECT_EQ(toolString.Memory.Name, "");
    EXPECT_EQ(toolString.Memory.Code, "");
}

}  // namespace
}  // namespace rvxmod
