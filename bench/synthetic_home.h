#pragma once

#include <cstddef>
#include <string>

#include "tests/support/temp_folder.h"

namespace ardvane::bench {

// A home folder the size of a player's, in a temporary folder, the same in every run: five Wine
// prefixes of about 40 000 files each, laid out like a real drive_c (each with dosdevices/c:
// and z:, the latter leading to /), a Steam compatdata of 30 prefixes, a DOSBox folder that a
// DOSBox configuration mounts, about 300 000 entries in all. It holds 60 savegames of the game
// in 4 folders, and 200 ".SAV" files of other games.
class SyntheticHome {
  public:
    static constexpr int kSaveGames = 60;
    static constexpr int kSaveGameFolders = 4;
    static constexpr int kLookAlikes = 200;

    SyntheticHome();

    // Without a final '/'.
    const std::string& Home() const { return folder_.Path(); }
    // The files, folders and links made.
    std::size_t Entries() const { return entries_; }

  private:
    testing::TempFolder folder_;
    std::size_t entries_ = 0;
};

}  // namespace ardvane::bench
