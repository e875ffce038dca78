#pragma once

#include <string>

#include "cli/cli_output.h"
#include "store/backup/save_backup.h"
#include "store/configuration.h"
#include "store/store_services.h"

namespace ardvane::cli {

// How set and restore back up: as the configuration and the services say, made by origin, with
// what happened told in report.
BackupOptions CommandBackupOptions(const StoreServices& services,
                                   const Configuration& configuration, BackupOrigin origin,
                                   BackupReport& report);

// What set and restore tell of their backup, which backup.Report describes. When savegames were
// left alone for want of a backup: why none could be made (the folder the system would not make
// and its reason, or the backups folder) and how to go on without. When old sets were removed:
// how many, and the rule that let them go. On a terminal, and only there (a script's log stays
// quiet on success): the set made and the command that undoes the change.
void TellBackup(const BackupOptions& backup, bool backupFailed, CliOutput& output);

// What Keep keeps of each savegame: "the newest copy", "the 20 newest copies".
std::string NewestCopiesText(int keep);

}  // namespace ardvane::cli
