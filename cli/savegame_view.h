#pragma once

#include <ctime>
#include <string>

#include "store/savegame_list.h"

namespace ardvane::cli {

// One savegame as the commands show it.
struct SaveGameView {
    int number = 0;  // its number in a folder's list, from 1; 0 where it stands alone
    std::string folder;
    const SaveGameEntry& entry;
    std::string nameBytes;
    bool recognised = false;  // it holds the game's header (where the command looked)

    std::string Path() const { return folder + entry.FileName; }
    // The time stamp a Save sets back: the two-second stamp the store keeps.
    std::time_t Time() const;
    // The scenario name shown through code page 437, as UTF-8.
    std::string ShownName() const;
};

}  // namespace ardvane::cli
