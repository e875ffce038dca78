#include "cli/backup_messages.h"

#include <cstring>

#include "cli/byte_escaping.h"

namespace ardvane::cli {

namespace {

std::string BackupFailedText(const std::string& backupsFolder, const BackupReport& report) {
    const std::string goOn =
        "; to go on without backups, set Keep=0 under [Backups] in the configuration file (see "
        "'ardvane-cli config')";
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

}  // namespace

void TellBackup(const std::string& backupsFolder, const BackupReport& report, bool backupFailed,
                CliOutput& output) {
    if (backupFailed) {
        output.Complain(BackupFailedText(backupsFolder, report));
    }
    if (output.errIsTerminal && !report.MadeSet.empty()) {
        output.Complain("backup set " + report.MadeSet +
                        " holds what was there before; undo with: " + "ardvane-cli restore " +
                        report.MadeSet);
    }
}

}  // namespace ardvane::cli
