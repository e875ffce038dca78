#pragma once

#include <string>
#include <vector>

#include "cli/savegame_view.h"
#include "store/backup/backup_catalogue.h"
#include "store/savegame_finder.h"

namespace ardvane::cli {

// A folder's savegames as a table with a heading: number, time, gold, lumber, oil, file name
// and scenario name. File names print through PrintableBytes.
std::string SaveGameTable(const std::vector<SaveGameView>& views);

// One savegame, a field on each line.
std::string SaveGameText(const SaveGameView& view);

// Found folders as a table with a heading: the time of the newest savegame, how many there
// are, the folder. Folders print through PrintableBytes.
std::string SaveGameFoldersTable(const std::vector<SaveGameFolder>& folders);

// What made a backup set, in words.
std::string OriginText(BackupOrigin origin);

// Each set: its name, when it was made, how many savegames it holds and what made it, then
// their paths.
std::string BackupSetsText(const std::vector<CataloguedSet>& sets);

}  // namespace ardvane::cli
