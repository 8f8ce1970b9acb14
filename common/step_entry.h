#pragma once

#include <string_view>

#include "common/result.h"

namespace rvx {

// A step typed into an edit ("Reduce every:", "Include every"): a whole number of 1 or more.
// Anything else fails with a message naming the entry, e.g. "Reduce every: 0 is not allowed;
// give a whole number, 1 or more.".
Result<int> parseStepEntry(std::string_view text, std::string_view entryName);

}  // namespace rvx
