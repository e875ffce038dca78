#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace ardvane {

// Which sets a prune of BackupsFolder (ending in '/') keeps: the Keep newest copies of every
// savegame (its folder and file name, as the manifests give them), newest by the time each set
// was made. A set goes only when it holds none of those copies, so a script that writes one
// savegame at a time never costs another savegame its backups. While the folder holds no more
// than Keep sets, none goes. The set named JustMade counts as the newest whatever the clock said,
// so a clock set back never costs the set that was just made.
struct PruneRequest {
    std::string BackupsFolder;
    int Keep = 0;
    std::string JustMade{};  // empty: none
};

// Finishes every removal that was cut short, then removes the sets the request does not keep;
// returns how many it removed. A folder without a readable manifest (a set still being made, or
// one cut short) is left alone and counts for nothing.
std::size_t PruneBackupSets(const PruneRequest& request);

// A prune: PruneBackupSets itself, or one that hands the request on and returns 0, as nothing
// is removed by then.
using PruneFunction = std::function<std::size_t(const PruneRequest&)>;

// Removes the set named name from backupsFolder (ending in '/') with everything in it. The set
// is first renamed, in one step, to a hidden name that no list of sets shows; a removal cut short
// (a crash, a file that cannot go) leaves it under that name, and the next prune finishes it.
// False when the set could not even be renamed, and so is still there.
bool RemoveBackupSet(const std::string& backupsFolder, const std::string& name);

}  // namespace ardvane
