#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/savegame_list.h"

namespace ardvane {

// Asked once for every cell a scan takes (seven per entry: name, time, flag, sort key,
// gold, lumber, oil). Throwing std::bad_alloc takes the out-of-memory path, so tests can
// make the n-th allocation fail.
class CellAllocator {
  public:
    virtual ~CellAllocator() = default;
    virtual void Allocate() {}
};

enum class ScanOutcome { Listed, OutOfMemory };

// Lists every "*.SAV" entry of folder (a path ending in '/'), letter case ignored, hidden
// entries and folders included, at most kMaxSaveGames, newest first. Expects an empty list.
// On OutOfMemory everything the scan took is freed and the list is empty.
ScanOutcome ScanFolder(SaveGameList& list, const std::string& folder, CellAllocator& allocator);
ScanOutcome ScanFolder(SaveGameList& list, const std::string& folder);

// Whether a scan lists an entry of this name: "*.SAV", the letter case ignored (only ASCII
// letters fold, so names that are not valid text compare byte for byte).
bool IsSaveGameName(std::string_view name);

// The entry a scan of folder (ending in '/') makes for the one file of that name, exactly as in
// ScanFolder's list; nothing when the scan would list no such entry.
std::optional<SaveGameEntry> ScanSaveGame(const std::string& folder, const std::string& fileName);

}  // namespace ardvane
