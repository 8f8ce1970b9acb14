/*
 * Fills the Sensor Cal Dates grid from the tool string and sends edited dates back to the tools.
 * calDatesGrid lists only tools that need a calibration. saveSensorCalDates turns the rows into
 * one day number per tool and sends them. It then reads the dates back through discovery, whether
 * or not sending worked.
 */
#include "rvxmod/identity/cal_dates_form.h"

#include <algorithm>

#include "common/number_parse.h"
#include "common/text_catalogue.h"
#include "rvxmod/link/commands.h"
#include "rvxmod/link/discovery.h"
#include "rvxmod/model/cal_date_text.h"
#include "rvxmod/model/tool_identity.h"
#include "rvxmod/model/tool_types.h"

namespace rvxmod::identity {

namespace {

constexpr int kSoundClick = 0;
constexpr int kMinimumRows = 6;
constexpr std::int32_t kFirstOf2000 = 36526;
constexpr std::size_t kSerialStart = 2;  // after the two-letter tool code
constexpr std::size_t kSerialDigits = 5;

}  // namespace

CalDateGrid calDatesGrid(const ConnectedToolString& toolString) {
    CalDateGrid grid;
    for (const ToolObj& tool : toolString.ToolChain) {
        if (!tool.NeedsCal) continue;
        grid.rows.push_back({tool.ToolName, toolIdentityText(tool), dayNumberText(tool.CalDate)});
    }
    const int tools = toolString.ToolCount();
    // ToolCount counts every tool, not only the listed ones. Eight tools give 9 rows counting the
    // header, and 3 tools give the minimum of 6.
    grid.rowCount = tools >= kMinimumRows ? tools + 1 : kMinimumRows;
    return grid;
}

std::optional<CalDateGrid> openCalDatesForm(const ConnectedToolString& toolString,
                                            rvx::UserPort& user) {
    user.playSound(kSoundClick);
    if (toolString.ToolChain.empty()) return std::nullopt;
    return calDatesGrid(toolString);
}

bool saveSensorCalDates(link::ToolLink& link, ConnectedToolString& toolString, rvx::UserPort& user,
                        const std::vector<CalDateRow>& rows) {
    user.playSound(kSoundClick);
    std::vector<std::int32_t> dates(toolString.ToolChain.size(), kFirstOf2000);
    for (const CalDateRow& row : rows) {
        // Rows after the first nameless one are ignored.
        if (row.name.empty()) break;
        const auto day = calDateOfText(row.calDate);
        // One bad date stops the save before anything is sent.
        if (!day) {
            user.showError(rvx::trText("CalDatesForm", "Error: Invalid date format"));
            return false;
        }
        const std::string_view identity(row.identity);
        // The serial is the five characters after the two-letter code. std::min keeps substr from
        // throwing when the identity is shorter than two characters.
        const auto serial = rvx::parseInteger<std::int32_t>(
            identity.substr(std::min(kSerialStart, identity.size()), kSerialDigits));
        const int index =
            serial ? getIndexInChain(GetToolID(row.name), *serial, toolString.ToolChain) : -1;
        // A row that names no tool of the string has nowhere to go.
        if (index >= 0) dates[static_cast<std::size_t>(index)] = *day;
    }
    const bool sent = link::send_setToolCalDate(link, dates).ok();
    if (!sent)
        user.showWarning(rvx::trText("CalDatesForm", "Error setting Tool Calibration Date."));
    (void)link::ToolStringDiscovery(link, toolString, user).GetToolCalDates();
    return sent;
}

}  // namespace rvxmod::identity
