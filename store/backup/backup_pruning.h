#pragma once

#include <string>

namespace ardvane {

// Which sets a prune keeps: the newest Keep sets of BackupsFolder (ending in '/'), by the time
// their manifests say they were made. The set named JustMade counts as the newest whatever the
// clock said, so a clock set back never costs the set that was just made.
struct PruneRequest {
    std::string BackupsFolder;
    int Keep = 0;
    std::string JustMade{};  // empty: none
};

// Finishes every removal that was cut short, then removes the sets the request does not keep.
// A folder without a readable manifest (a set still being made, or one cut short) is left alone.
void PruneBackupSets(const PruneRequest& request);

// Removes the set named name from backupsFolder (ending in '/') with everything in it. The set
// is first renamed, in one step, to a hidden name that no list of sets shows; a removal cut short
// (a crash, a file that cannot go) leaves it under that name, and the next prune finishes it.
void RemoveBackupSet(const std::string& backupsFolder, const std::string& name);

}  // namespace ardvane
