#pragma once

#include <string>
#include <string_view>

namespace ardvane {

// Keeps the newest keep sets of backupsFolder, by the time their manifests say they were made,
// and removes the older ones. The set named justMade counts as the newest whatever the clock
// said, so a clock set back never costs the set that was just made. A folder without a
// readable manifest (a set still being made, or one cut short) is left alone.
void PruneBackupSets(const std::string& backupsFolder, int keep, std::string_view justMade = "");

// Removes the set in setFolder (ending in '/') with everything in it, its manifest last and only
// once every copy went: a removal cut short leaves a set that the next prune finds again.
void RemoveBackupSet(const std::string& setFolder);

}  // namespace ardvane
