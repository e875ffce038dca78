#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/file_identity.h"

namespace ardvane {

inline constexpr int kMaxSaveGames = 9999;

struct SaveGameEntry {
    std::string FileName;        // bytes as the folder holds them, without the folder
    std::uint32_t FileTime = 0;  // MS-DOS local time of the last write, at scan time
    bool Changed = false;
    std::uint16_t Gold = 0;
    std::uint16_t Lumber = 0;
    std::uint16_t Oil = 0;
    // The file as the scan found it, or as this program's last write left it: a savegame
    // that no longer matches was changed by someone else and is not written over.
    FileIdentity Identity{};
    // Whether the file starts with the game's header, where the reader's one read of the fields
    // took its first 48 bytes anyway; nothing where it did not.
    std::optional<bool> HoldsGameHeader{};
};

// The savegames of the open folder, entries numbered from 1, newest first.
class SaveGameList {
  public:
    int SaveGameCount() const { return static_cast<int>(entries_.size()); }

    // Entry by number; RangeError unless 1 <= number <= SaveGameCount.
    SaveGameEntry& Entry(int number);
    const SaveGameEntry& Entry(int number) const;

    bool ValuesChanged() const { return valuesChanged_; }
    void SetValuesChanged(bool changed) { valuesChanged_ = changed; }
    bool AnyEntryChanged() const;

    // Direct access for the scan and the reader, which build and trim the list.
    std::vector<SaveGameEntry>& Entries() { return entries_; }
    const std::vector<SaveGameEntry>& Entries() const { return entries_; }

  private:
    std::vector<SaveGameEntry> entries_;
    bool valuesChanged_ = false;
};

// Frees every entry and clears ValuesChanged. On an empty list it does nothing at all and
// returns false, so the caller skips the window reset that belongs to a release.
bool ReleaseList(SaveGameList& list);

}  // namespace ardvane
