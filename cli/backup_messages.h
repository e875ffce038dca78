#pragma once

#include <string>

#include "cli/cli_output.h"
#include "store/backup/save_backup.h"

namespace ardvane::cli {

// What set and restore tell of their backup. When savegames were left alone for want of a
// backup: why none could be made (the folder the system would not make and its reason, or the
// backups folder) and how to go on without. On a terminal, and only there (a script's log stays
// quiet): the set made and the command that undoes the change.
void TellBackup(const std::string& backupsFolder, const BackupReport& report, bool backupFailed,
                CliOutput& output);

}  // namespace ardvane::cli
