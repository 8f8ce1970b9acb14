/*
 * Creates MemoryBuffers whose erase-group backup also keeps copies in an "Erase groups" folder
 * under the per-user data folder.
 */
#include "rvxmod/memory/memory_buffers.h"

#include "common/user_folders.h"

namespace rvxmod::memory {

MemoryBuffers buffersWithCopiesOnDisk() {
    MemoryBuffers buffers;
    buffers.backup.keepCopiesOnDisk(
        SavedGroupFiles(rvx::userDataFolder("RVX", "RVXModular") / "Erase groups"));
    return buffers;
}

}  // namespace rvxmod::memory
