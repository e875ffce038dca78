/*
 * Builds the backup options that set and restore hand to the store, and turns the report the store
 * fills in into lines on standard error. Only the report's address goes into the options, so the
 * report must outlive them. TellBackup reads the report back through backup.Report once the
 * store's work is done.
 */
#include "cli/backup_messages.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "cli/byte_escaping.h"

namespace ardvane::cli {

BackupOptions CommandBackupOptions(const StoreServices& services,
                                   const Configuration& configuration, BackupOrigin origin,
                                   BackupReport& report) {
    return {.Folder = services.backupsFolder,
            .Keep = configuration.BackupsKept,
            .Files = services.backupFiles,
            .PruneOldSets = services.pruneBackupSets,
            .Origin = origin,
            .Report = &report};
}

namespace {

std::string BackupFailedText(const std::string& backupsFolder, const BackupReport& report) {
    const std::string goOn =
        "; to go on without backups, set Keep=0 under [Backups] in the configuration file (see "
        "'ardvane-cli config')";
    // The reasons are checked in this order: no folder known at all, then a folder the system
    // would not make (with its error text), and otherwise a set left part-made. Each reason ends
    // with how to go on without backups.
    if (backupsFolder.empty()) {
        return "no backups folder is known: set HOME or XDG_STATE_HOME" + goOn;
    }
    if (report.Failure) {
        return "cannot make the folder '" + PrintableBytes(report.Failure->Folder) +
               "' for the backup set: " + std::strerror(report.Failure->Error) + goOn;
    }
    return "the backup set in '" + PrintableBytes(backupsFolder) +
           "' could not be made in full; check that this folder can be written to" + goOn;
}

// "removed 3 old backup sets (Keep=20 under [Backups] keeps the 20 newest copies of each
// savegame)".
std::string RemovedSetsText(std::size_t removed, int keep) {
    // For example removed=1 and keep=1 give "removed 1 old backup set (Keep=1 under [Backups]
    // keeps the newest copy of each savegame)".
    return "removed " + std::to_string(removed) + " old backup " + (removed == 1 ? "set" : "sets") +
           " (Keep=" + std::to_string(keep) + " under [Backups] keeps " + NewestCopiesText(keep) +
           " of each savegame)";
}

}  // namespace

std::string NewestCopiesText(int keep) {
    return keep == 1 ? "the newest copy" : "the " + std::to_string(keep) + " newest copies";
}

void TellBackup(const BackupOptions& backup, bool backupFailed, CliOutput& output) {
    const BackupReport& report = *backup.Report;
    if (backupFailed) {
        output.Complain(BackupFailedText(backup.Folder, report));
    }
    if (report.RemovedSets > 0) {
        output.Complain(RemovedSetsText(report.RemovedSets, backup.Keep));
    }
    // MadeSet stays empty when no set was made, so no undo hint is printed then.
    if (output.errIsTerminal && !report.MadeSet.empty()) {
        output.Complain("backup set " + report.MadeSet +
                        " holds what was there before; undo with: " + "ardvane-cli restore " +
                        report.MadeSet);
    }
}

}  // namespace ardvane::cli
