#pragma once

#include <string>
#include <vector>

#include "bench/raw_loops.h"

namespace ardvane::bench {

// How the copies are brought to disk.
enum class RawFlush {
    // Each copy opened again and its writes started with sync_file_range, 256 files at a time,
    // then fdatasync of each on 8 threads at once, with an fsync of the folder above the set;
    // then an fsync of the set folder.
    WrittenFiles,
    // One syncfs of the whole file system, which also waits for other programs' writes, and an
    // fsync of the set folder: how every Save flushed at first.
    FileSystem,
};

// The file work of a Save with backups in plain system calls: the set folder made; per
// savegame open, fstat, the copy created, copy_file_range, the copy's times set, both closed;
// the copies flushed; then the in-place writes of RawSaveFolder.
void RawSaveWithBackup(const std::string& folder, const std::vector<RawSaveGame>& saveGames,
                       const std::string& setFolder, RawFlush flush);

}  // namespace ardvane::bench
