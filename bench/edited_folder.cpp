/*
 * Opens a folder once through the store's scan and field read, then on each Save marks a leading
 * run of entries changed and writes them with the given backups.
 */
#include "bench/edited_folder.h"

#include <algorithm>

#include "store/field_reader.h"
#include "store/field_writer.h"
#include "store/folder_scan.h"

namespace ardvane::bench {

EditedFolder::EditedFolder(const std::string& folder) : folder_(folder) {
    ScanFolder(list_, folder_);
    ReadSaveGameFields(list_, folder_, offsets_, port_);
}

bool EditedFolder::Save(std::size_t count, const BackupOptions& backups) {
    auto& entries = list_.Entries();
    // std::min keeps the range inside the list when count is larger than it.
    std::for_each(entries.begin(), entries.begin() + std::min(count, entries.size()),
                  [](SaveGameEntry& entry) { entry.Changed = true; });
    list_.SetValuesChanged(true);
    return WriteChangedSaveGames(list_, folder_, offsets_, port_, SystemFileAccess(), backups)
        .empty();
}

}  // namespace ardvane::bench
