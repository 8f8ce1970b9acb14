#pragma once

#include "rvxmod/model/tool_string.h"

namespace rvxmod {

// Tool names and codes are texts of the interface language. After the language changes they are
// read again from the tool type table, so that look-ups by name (GetToolID) find the tools of a
// tool string known before the change.
void retranslateToolNames(ConnectedToolString& toolString);

}  // namespace rvxmod
