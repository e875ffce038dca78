#include "store/backup/backup_pruning.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "store/backup/backup_catalogue.h"
#include "store/backup/backup_manifest.h"
#include "store/folder_entries.h"

namespace ardvane {
namespace {

struct DatedSet {
    bool justMade = false;
    TimeStamp made;
    std::string name;

    auto operator<=>(const DatedSet&) const = default;
};

// Every set of the folder that says when it was made. Only the head of each manifest is read:
// the sets are ordered before any manifest is read whole, so that only one is in memory at a time.
std::vector<DatedSet> DatedSets(const std::string& backupsFolder, const std::string& justMade) {
    std::vector<DatedSet> sets;
    for (std::string& name : BackupSetFolderNames(backupsFolder)) {
        if (const auto made = ReadSetMadeTime(backupsFolder + name + '/')) {
            sets.push_back({name == justMade, *made, std::move(name)});
        }
    }
    return sets;
}

// Counts the copies of every savegame, set after set from the newest, and tells whether a set
// holds one of the newest copies kept of its savegame. One look-up per copy, whatever the number
// of sets and savegames.
class NewestCopies {
  public:
    explicit NewestCopies(int keep) : keep_(keep) {}

    bool HoldsOneKept(const BackupManifest& manifest) {
        ++set_;
        bool holdsOneKept = false;
        for (const BackedUpFile& file : manifest.Files) {
            place_.assign(file.Folder).append(file.FileName);
            Counted& counted = counted_[place_];
            // A savegame named twice in one manifest is still one copy.
            if (counted.lastSet != set_) {
                counted.lastSet = set_;
                ++counted.copies;
            }
            holdsOneKept = holdsOneKept || counted.copies <= keep_;
        }
        return holdsOneKept;
    }

  private:
    struct Counted {
        int copies = 0;
        std::size_t lastSet = 0;  // the set that held the last copy counted; sets count from 1
    };

    int keep_;
    std::size_t set_ = 0;
    std::string place_;  // the savegame's folder and name, kept to spare an allocation per copy
    std::unordered_map<std::string, Counted> counted_;
};

// Removes the folders of sets whose removal was cut short. Links are not followed.
void FinishCutShortRemovals(const std::string& backupsFolder) {
    ForEachFolderEntry(backupsFolder, [](const std::filesystem::directory_entry& entry) {
        std::error_code typeError;
        if (entry.path().filename().string().starts_with(kRemovedSetPrefix) &&
            !entry.is_symlink(typeError) && entry.is_directory(typeError)) {
            std::error_code removeError;
            std::filesystem::remove_all(entry.path(), removeError);
        }
    });
}

}  // namespace

std::size_t PruneBackupSets(const PruneRequest& request) {
    FinishCutShortRemovals(request.BackupsFolder);
    std::vector<DatedSet> sets = DatedSets(request.BackupsFolder, request.JustMade);
    const int keep = std::max(request.Keep, 0);
    if (sets.size() <= static_cast<std::size_t>(keep)) {
        return 0;
    }
    std::ranges::sort(sets, std::greater<>());
    NewestCopies newest(keep);
    std::size_t removed = 0;
    for (const DatedSet& set : sets) {
        const auto manifest = ReadManifest(request.BackupsFolder + set.name + '/');
        if (manifest && !newest.HoldsOneKept(*manifest) &&
            RemoveBackupSet(request.BackupsFolder, set.name)) {
            ++removed;
        }
    }
    return removed;
}

bool RemoveBackupSet(const std::string& backupsFolder, const std::string& name) {
    const std::string removed = backupsFolder + std::string(kRemovedSetPrefix) + name;
    if (std::rename((backupsFolder + name).c_str(), removed.c_str()) != 0) {
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(removed, error);
    return true;
}

}  // namespace ardvane
