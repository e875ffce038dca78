#pragma once

#include <string>

#include "store/backup/backup_restore.h"
#include "store/field_writer.h"

namespace ardvane::cli {

// Why a savegame could not be read, found from what lies at path, with what to do about it.
std::string UnreadableReason(const std::string& path);

// Why a savegame was not written, and what to do about it.
std::string NotWrittenReasonText(NotWrittenReason reason);

// Why a savegame was not restored, and what to do about it.
std::string NotRestoredReasonText(NotRestoredReason reason);

}  // namespace ardvane::cli
