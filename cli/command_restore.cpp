/*
 * Puts files from one backup set back where they were backed up from. RunRestore picks the set by
 * name or as "latest", then the files the other operands name. It then either prints a dry-run
 * plan or restores, backing up what each restore replaces. A wrong set or file name gives a usage
 * error before the configuration is loaded or anything is written. Files the store does not
 * restore make the exit code kNotAllWritten.
 */
#include <sys/stat.h>

#include <optional>
#include <set>

#include "cli/backup_messages.h"
#include "cli/byte_escaping.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/reasons.h"
#include "cli/time_text.h"
#include "store/backup/backup_catalogue.h"
#include "store/backup/backup_restore.h"

namespace ardvane::cli {

namespace {

// The word that names the newest set.
constexpr const char* kLatest = "latest";

// The set named, or the newest for "latest"; a message saying why there is none otherwise.
std::optional<CataloguedSet> ChosenSet(const std::string& backupsFolder, const std::string& name,
                                       std::string& problem) {
    // The catalogue is read afresh on each call.
    std::vector<CataloguedSet> sets = CatalogueBackupSets(backupsFolder);
    // The word is checked before any name, so a set actually named "latest" cannot be chosen by
    // name; the catalogue's last set is taken as the newest.
    if (name == kLatest) {
        if (sets.empty()) {
            problem = "there is no backup set yet in '" + PrintableBytes(backupsFolder) + "'";
            return std::nullopt;
        }
        return std::move(sets.back());
    }
    for (CataloguedSet& set : sets) {
        if (set.Name == name) {
            return std::move(set);
        }
    }
    problem = "no backup set named '" + PrintableBytes(name) +
              "'; see 'ardvane-cli backups' for the sets there are";
    return std::nullopt;
}

bool Names(const BackedUpFile& file, const std::string& given) {
    // Matches the bare file name or the full path: with Folder "/g/" and FileName "a.sav", both
    // "a.sav" and "/g/a.sav" match.
    return file.FileName == given || file.Folder + file.FileName == given;
}

// The set's files that the FILE operands name, all of them without any; mistakes gets one
// message for each FILE that names none.
std::vector<BackedUpFile> ChosenFiles(const CataloguedSet& set,
                                      const std::vector<std::string>& given,
                                      std::vector<std::string>& mistakes) {
    if (given.empty()) {
        return set.Manifest.Files;
    }
    const auto& files = set.Manifest.Files;
    // A std::set keeps the indices unique and sorted, so a file named twice is restored once, and
    // files come in manifest order whatever the order of the operands.
    std::set<std::size_t> chosen;
    for (const std::string& name : given) {
        bool found = false;
        // There is no break, so a bare name matches every file of that name, in whatever folder.
        for (std::size_t index = 0; index < files.size(); ++index) {
            if (Names(files[index], name)) {
                chosen.insert(index);
                found = true;
            }
        }
        if (!found) {
            mistakes.push_back("'" + PrintableBytes(name) + "': backup set " + set.Name +
                               " holds no such savegame; see 'ardvane-cli backups'");
        }
    }
    std::vector<BackedUpFile> picked;
    picked.reserve(chosen.size());
    for (const std::size_t index : chosen) {
        picked.push_back(files[index]);
    }
    return picked;
}

std::string PlaceOf(const BackedUpFile& file) {
    return file.Folder + file.FileName;
}

std::string SizeText(const std::string& path) {
    struct stat status {};
    // When stat fails the size is left out and the line goes straight to the time. Otherwise the
    // text ends in ", " to join it: a size of 1 gives "1 byte, ".
    if (stat(path.c_str(), &status) != 0) {
        return "";
    }
    return std::to_string(status.st_size) + (status.st_size == 1 ? " byte" : " bytes") + ", ";
}

// What a restore would put back where, file by file; a file it would leave alone is named on
// standard error with the reason. True when every file would be restored.
bool PrintPlan(const std::string& setFolder, const std::vector<BackedUpFile>& files, bool backupsOn,
               const StoreServices& services, CliOutput& output) {
    bool all = true;
    for (const BackedUpFile& file : files) {
        // RestoreProblem only checks; a dry run writes nothing.
        if (const auto problem = RestoreProblem(setFolder, file, *services.files)) {
            output.Complain("'" + PrintableBytes(PlaceOf(file)) +
                            "' would not be restored: " + NotRestoredReasonText(*problem));
            all = false;
            continue;
        }
        struct stat status {};
        // lstat does not follow a symbolic link, so a link there counts as something there.
        const bool there = lstat(PlaceOf(file).c_str(), &status) == 0;
        // For example: "/g/a.sav", then on the next line "puts back 120 bytes, time ...; replaces
        // the savegame there, after copying it into a new backup set".
        output.out += PrintableBytes(PlaceOf(file)) + "\n    puts back " +
                      SizeText(setFolder + file.StoredName) + "time " +
                      LocalIsoTime(static_cast<std::time_t>(file.Modified.Seconds)) + "; " +
                      (!there      ? "makes it anew: nothing is there now"
                       : backupsOn ? "replaces the savegame there, after copying it into a new "
                                     "backup set"
                                   : "replaces the savegame there (backups are off)") +
                      "\n";
    }
    return all;
}

// Restores the files, after backing up what they replace; the exit code.
int RestoreFiles(const std::string& setFolder, const std::vector<BackedUpFile>& files,
                 const Configuration& configuration, const StoreServices& services,
                 CliOutput& output) {
    BackupReport report;
    const BackupOptions backup =
        CommandBackupOptions(services, configuration, BackupOrigin::Restore, report);
    // Returns the files left alone, each with its reason; an empty result means all were restored.
    const auto notRestored = RestoreBackedUpFiles(setFolder, files, *services.files, backup);
    bool backupFailed = false;
    for (const NotRestoredFile& file : notRestored) {
        output.Complain("'" + PrintableBytes(PlaceOf(file.File)) +
                        "' not restored: " + NotRestoredReasonText(file.Reason));
        // Only a BackupFailed reason makes TellBackup explain why no backup could be made.
        backupFailed = backupFailed || file.Reason == NotRestoredReason::BackupFailed;
    }
    // Comes after the per-file complaints, so the backup lines follow them on standard error.
    TellBackup(backup, backupFailed, output);
    return notRestored.empty() ? kDone : kNotAllWritten;
}

}  // namespace

int RunRestore(const Invocation& invocation, const StoreServices& services, CliOutput& output) {
    // Checked before the catalogue is read.
    if (services.backupsFolder.empty()) {
        output.Complain("no backups folder: set HOME or XDG_STATE_HOME");
        return kUsageError;
    }
    std::string problem;
    const auto set = ChosenSet(services.backupsFolder, invocation.operands.front(), problem);
    if (!set) {
        output.Complain(problem);
        return kUsageError;
    }
    std::vector<std::string> mistakes;
    // The parser ensures the SET operand is there, so every operand after it is a FILE.
    const std::vector<std::string> given(invocation.operands.begin() + 1,
                                         invocation.operands.end());
    const std::vector<BackedUpFile> files = ChosenFiles(*set, given, mistakes);
    for (const std::string& mistake : mistakes) {
        output.Complain(mistake);
    }
    if (!mistakes.empty()) {
        return kUsageError;
    }
    // Loaded only once the names have passed, so a mistake never waits on the configuration.
    const Configuration configuration = services.loadConfiguration();
    // backupsFolder ends in '/', so this joins to the set's own folder, also ending in '/'.
    const std::string setFolder = services.backupsFolder + set->Name + '/';
    if (invocation.dryRun) {
        output.out += "backup set " + set->Name + ":\n";
        // Backups count as on when Keep is above 0. The dry run exits with kNotAllWritten if any
        // file would be left alone.
        return PrintPlan(setFolder, files, configuration.BackupsKept > 0, services, output)
                   ? kDone
                   : kNotAllWritten;
    }
    return RestoreFiles(setFolder, files, configuration, services, output);
}

}  // namespace ardvane::cli
