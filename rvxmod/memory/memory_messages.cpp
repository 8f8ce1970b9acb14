#include "rvxmod/memory/memory_messages.h"

#include "common/text_catalogue.h"

namespace rvxmod::memory {

// Gives the communications-error text, looked up under the Memory context, for memory commands
// that lose the module.
std::string communicationsError() {
    return rvx::trText("Memory", "Communications error. Please re-connect");
}

}  // namespace rvxmod::memory
