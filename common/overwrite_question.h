#pragma once

#include <filesystem>
#include <string_view>

#include "common/user_port.h"

namespace rvx {

// Makes way for writing a file the person chose: an existing file is replaced when the question
// is answered Yes, or on No first moved aside to its ".BAK" (a failure is shown and answers
// false). A path that does not exist needs neither.
bool makeRoomFor(const std::filesystem::path& path, std::string_view question, UserPort& port);

}  // namespace rvx
