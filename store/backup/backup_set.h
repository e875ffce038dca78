#pragma once

#include <optional>
#include <set>
#include <string>

#include "store/backup/backup_files.h"
#include "store/backup/backup_manifest.h"
#include "store/time_stamp.h"

namespace ardvane {

// A folder of copies of savegames, named for the local date and time it was made, with a
// manifest that says where each copy came from. Made, filled, then finished.
class BackupSet {
  public:
    // A new, empty set in backupsFolder (ending in '/'), which is made with every folder above
    // it that is missing. Two sets made in the same second get distinct names. Nothing when no
    // set can be made; failure (when given) then tells which folder the system refused and why.
    static std::optional<BackupSet> Make(const std::string& backupsFolder, BackupFiles& files,
                                         TimeStamp made = CurrentTime(),
                                         BackupOrigin origin = BackupOrigin::Unknown,
                                         FolderFailure* failure = nullptr);

    // Copies the savegame open at descriptor, which lies in folder (ending in '/') under
    // fileName. The copy takes the file name, unless the set holds one of that name already
    // (a savegame of another folder): then "name.~2~", "name.~3~", ... False when no whole copy
    // was made.
    bool Add(int descriptor, const std::string& folder, const std::string& fileName);

    // Writes the manifest and brings the whole set to disk; a set cut short on the way has no
    // manifest. False when not all of it is there.
    bool Finish();

    // Removes the set with everything in it, for a set that could not be finished.
    void Discard();

    const std::string& Name() const { return name_; }
    const std::string& Folder() const { return folder_; }  // ending in '/'
    const BackupManifest& Manifest() const { return manifest_; }

  private:
    BackupSet(const std::string& backupsFolder, std::string name, BackupFiles& files,
              TimeStamp made, BackupOrigin origin);

    std::string DistinctStoredName(const std::string& fileName) const;

    std::string backupsFolder_;
    std::string name_;
    std::string folder_;
    BackupFiles* files_;
    BackupManifest manifest_;
    std::set<std::string> storedNames_;
};

}  // namespace ardvane
