#pragma once

#include <functional>
#include <string>

#include "store/backup/backup_files.h"
#include "store/backup/backup_pruning.h"
#include "store/config_location.h"
#include "store/configuration.h"
#include "store/file_access.h"
#include "store/user_folders.h"

namespace ardvane {

// What reading and writing savegames needs of the system, for the window and ardvane-cli alike.
// Tests replace each part.
struct StoreServices {
    FileAccess* files = &SystemFileAccess();
    // Where backup sets are kept, ending in '/' (empty when no home folder is known), and their
    // file calls.
    std::string backupsFolder = BackupsFolder(CurrentUserEnvironment());
    BackupFiles* backupFiles = &SystemBackupFiles();
    // Removes the old backup sets after a Save or a restore.
    PruneFunction pruneBackupSets = PruneBackupSets;
    // The configuration found beside the program or in the XDG folders.
    std::function<Configuration()> loadConfiguration = [] { return LoadConfiguration(); };
    // Where that configuration is looked for, to explain it.
    std::function<ConfigSearch()> configSearch = [] { return CurrentConfigSearch(); };
};

}  // namespace ardvane
