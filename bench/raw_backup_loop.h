#pragma once

#include <string>
#include <vector>

#include "bench/raw_loops.h"

namespace ardvane::bench {

// The file work of a Save with backups in plain system calls: the set folder made; per
// savegame open, fstat, the copy created, copy_file_range, the copy's times set, both closed;
// one syncfs and an fsync of the set folder; then the in-place writes of RawSaveFolder.
void RawSaveWithBackup(const std::string& folder, const std::vector<RawSaveGame>& saveGames,
                       const std::string& setFolder);

}  // namespace ardvane::bench
