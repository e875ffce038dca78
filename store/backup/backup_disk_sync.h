#pragma once

#include <string>
#include <vector>

namespace ardvane {

// Brings every byte of the named files of the folder open as folderDescriptor to disk, and, when
// entriesOf is a folder's open descriptor (not -1), that folder's entries with them. The writes
// of a batch of files are all started before the first is waited for, and the waits run on
// several threads at once: the file system then settles the files in few commits, and the disk
// empties its cache once for many files rather than once per file, which counts most while other
// programs keep it busy. False when a file cannot be opened or a sync fails.
bool SyncFilesTogether(int folderDescriptor, const std::vector<std::string>& names, int entriesOf);

}  // namespace ardvane
