#pragma once

#include <cstdint>

#include "common/result.h"
#include "common/user_port.h"
#include "rvxmod/link/tool_link.h"
#include "rvxmod/memory/saved_group_file.h"

namespace rvxmod::memory {

// Connecting to a memory module: every erase group left on disk by an erase that did not finish
// is offered for putting back. Yes erases the group, writes the saved blocks back, checks them and
// deletes the copy; No keeps the copy for the next connect. Every failure has been shown; the copy
// stays then too.
rvx::Status offerSavedGroups(link::ToolLink& link, std::int32_t memorySerial,
                             const SavedGroupFiles& files, rvx::UserPort& user);

// Puts one saved group back as offerSavedGroups does after a Yes, without asking.
rvx::Status putSavedGroupBack(link::ToolLink& link, const SavedGroup& group);

}  // namespace rvxmod::memory
