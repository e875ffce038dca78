#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "store/backup/backup_files.h"
#include "store/backup/backup_pruning.h"
#include "store/backup/backup_set.h"

namespace ardvane {

// What the backup of one write or restore did, for the command that asked for it to tell.
struct BackupReport {
    std::string MadeSet;                   // the finished set's name; "" when none was made
    std::optional<FolderFailure> Failure;  // the folder the set could not be made in, and why
    // The old sets removed once the savegames were written; none when a thread of the caller's
    // own removes them later.
    std::size_t RemovedSets = 0;
};

// Where Save keeps copies of the savegames it writes over, and how many sets.
struct BackupOptions {
    std::string Folder;  // the backups folder, ending in '/'
    int Keep = 0;        // the newest copies kept of each savegame; 0 makes no backups
    BackupFiles* Files = &SystemBackupFiles();
    // Called once the savegames are written, to remove the sets Keep no longer needs: at once,
    // unless the caller hands the work to a thread of its own (BackgroundPruning).
    PruneFunction PruneOldSets = PruneBackupSets;
    BackupOrigin Origin = BackupOrigin::Unknown;  // what makes the set, for its manifest
    BackupReport* Report = nullptr;               // told what the backup did, when given

    bool On() const { return Keep > 0; }
};

// The backup set of one Save. It is made at the first savegame added, so a Save that writes
// nothing makes none.
class SaveBackup {
  public:
    explicit SaveBackup(const BackupOptions& options) : options_(options) {}

    // False when no whole copy was made.
    bool Add(int descriptor, const std::string& folder, const std::string& fileName);

    // Writes the manifest and brings the set to disk. False when the copies added are not all
    // safely on disk; the set is then removed.
    bool Complete();

    // Once the set is complete: has the sets that Keep no longer needs removed.
    void RemoveOldSets();

  private:
    const BackupOptions& options_;
    std::optional<BackupSet> set_;
    bool makeFailed_ = false;
    bool complete_ = false;
};

}  // namespace ardvane
