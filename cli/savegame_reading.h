#pragma once

#include <deque>
#include <string>
#include <vector>

#include "cli/byte_scenario_list.h"
#include "cli/savegame_paths.h"
#include "store/field_offsets.h"
#include "store/file_access.h"
#include "store/savegame_list.h"

namespace ardvane::cli {

// The savegames of one folder, read as the window reads them after Open.
struct FolderSaveGames {
    std::string folder;  // ending in '/'
    SaveGameList list;
    ByteScenarioList names;  // item k: the name bytes of entry k + 1
};

// A savegame the reader left out, and why.
struct Unreadable {
    std::string path;
    std::string reason;
    bool ofFolder = false;  // one of a FOLDER operand's, which the window would not list either
};

// The savegames named on the command line, read, by folder.
struct NamedSaveGames {
    std::deque<FolderSaveGames> folders;  // in the order their first savegame was named
    std::vector<Unreadable> unreadable;
};

// Reads every named savegame with the store's reader, one folder at a time. The store's guard
// errors pass through.
NamedSaveGames ReadNamedSaveGames(const std::vector<SaveGamePath>& paths,
                                  const FieldOffsets& offsets, FileAccess& files);

// Whether the savegame, of folder (ending in '/'), starts with the game's header: as the reader
// saw it where its one read took those bytes, else looked at now.
bool StartsWithGameHeader(const std::string& folder, const SaveGameEntry& entry);

// Reads a folder as Open does: the scan, then the reader. The entries the reader left out are
// added to unreadable. Throws std::bad_alloc when the scan runs out of memory.
FolderSaveGames ReadFolder(const std::string& folder, const FieldOffsets& offsets,
                           FileAccess& files, std::vector<Unreadable>& unreadable);

}  // namespace ardvane::cli
