#pragma once

#include <string>

namespace rvxmod::memory {

// "Communications error. Please re-connect": what the person reads when the memory module stops
// answering in the middle of a memory command.
std::string communicationsError();

}  // namespace rvxmod::memory
