#pragma once

#include <functional>
#include <string>

#include "store/backup/backup_files.h"
#include "store/configuration.h"
#include "store/file_access.h"

namespace ardvane::cli {

// What the commands need of the system. Tests replace each part.
struct CliEnvironment {
    FileAccess* files = &SystemFileAccess();
    BackupFiles* backupFiles = &SystemBackupFiles();
    // Where backup sets are kept, ending in '/'; empty when no home folder is known.
    std::string backupsFolder;
    std::function<Configuration()> loadConfiguration;
};

// The running program's: the configuration found as the window finds it, and the window's
// backups folder.
CliEnvironment SystemEnvironment();

}  // namespace ardvane::cli
