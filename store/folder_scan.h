#pragma once

#include <string>

#include "store/save_game_list.h"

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
// entries and folders included, at most MaxSaveGames, newest first. Expects an empty list.
// On OutOfMemory everything the scan took is freed and the list is empty.
ScanOutcome ScanFolder(SaveGameList& list, const std::string& folder, CellAllocator& allocator);
ScanOutcome ScanFolder(SaveGameList& list, const std::string& folder);

}  // namespace ardvane
