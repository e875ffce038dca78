#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace ardvane::bench {

// What the raw loops keep of one savegame: as much as the store keeps.
struct RawSaveGame {
    std::string name;
    std::time_t modified = 0;
    std::string scenario;
    std::uint16_t gold = 0;
    std::uint16_t lumber = 0;
    std::uint16_t oil = 0;
};

// The file work of opening a folder with plain system calls: opendir/readdir and fstatat
// for every "*.SAV" entry, then per savegame open, four preads (the name block and the
// three values) and close.
std::vector<RawSaveGame> RawOpenFolder(const std::string& folder);

// The least file work the reader can do: the same listing, then per savegame an open from the
// folder's descriptor that neither follows a link nor waits on a FIFO, an fstat that keeps
// only regular files, one pread from the first byte to the end of the last field, and close.
std::vector<RawSaveGame> FloorOpenFolder(const std::string& folder);

// The file work of saving every savegame: per file fstatat, open for writing, the name
// block and three values written, the modification time set back, close.
void RawSaveFolder(const std::string& folder, const std::vector<RawSaveGame>& saveGames);

}  // namespace ardvane::bench
