#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "store/entry_opener.h"
#include "store/time_stamp.h"

namespace ardvane {

// How deep below a place the finder goes: the place's folders are 1 deep.
inline constexpr int SearchDepth = 12;

// A folder that holds recognised savegames (see RecogniseSaveGameAt).
struct SaveGameFolder {
    std::string Path;  // ending in '/'
    int SaveGames = 0;
    TimeStamp Newest;  // the modification time of its newest recognised savegame
};

// What a search found: its folders newest first, ties by path byte for byte. Incomplete when
// the search was stopped before it had been everywhere.
struct SaveGameSearch {
    std::vector<SaveGameFolder> Folders;
    bool Complete = true;
};

// When a search stops early: after its time budget (none: it takes its time), or once stop is
// set (from another thread).
struct SearchLimits {
    std::optional<std::chrono::steady_clock::duration> Budget{};
    const std::atomic<bool>* Stop = nullptr;
};

// Walks each place (a folder; a link naming a place is followed) and everything below it, at
// most SearchDepth folders deep, for the folders that hold recognised savegames. Below a place
// no symbolic link is followed (a Wine prefix's dosdevices/z: leads to /), no folder is walked
// twice (by device and inode, across places too), and what cannot be read is passed over.
SaveGameSearch FindSaveGameFolders(const std::vector<std::string>& places,
                                   const SearchLimits& limits = {},
                                   EntryOpener& opener = SystemEntryOpener());

}  // namespace ardvane
