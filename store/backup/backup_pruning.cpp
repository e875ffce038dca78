#include "store/backup/backup_pruning.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>
#include <vector>

#include "store/backup/backup_catalogue.h"
#include "store/backup/backup_manifest.h"

namespace ardvane {
namespace {

struct DatedSet {
    bool justMade = false;
    TimeStamp made;
    std::string name;

    auto operator<=>(const DatedSet&) const = default;
};

// Every set of the folder that says when it was made.
std::vector<DatedSet> DatedSets(const std::string& backupsFolder, std::string_view justMade) {
    std::vector<DatedSet> sets;
    for (std::string& name : BackupSetFolderNames(backupsFolder)) {
        if (const auto made = ReadSetMadeTime(backupsFolder + name + '/')) {
            sets.push_back({name == justMade, *made, std::move(name)});
        }
    }
    return sets;
}

}  // namespace

void PruneBackupSets(const std::string& backupsFolder, int keep, std::string_view justMade) {
    std::vector<DatedSet> sets = DatedSets(backupsFolder, justMade);
    const auto kept = static_cast<std::size_t>(std::max(keep, 0));
    if (sets.size() <= kept) {
        return;
    }
    std::ranges::sort(sets, std::greater<>());
    for (auto set = sets.begin() + static_cast<std::ptrdiff_t>(kept); set != sets.end(); ++set) {
        RemoveBackupSet(backupsFolder + set->name + '/');
    }
}

void RemoveBackupSet(const std::string& setFolder) {
    std::error_code error;
    bool copiesRemoved = true;
    for (const auto& entry : std::filesystem::directory_iterator(setFolder, error)) {
        if (entry.path().filename() != ManifestFileName) {
            std::error_code removeError;
            std::filesystem::remove_all(entry.path(), removeError);
            copiesRemoved = copiesRemoved && !removeError;
        }
    }
    if (error || !copiesRemoved) {
        return;
    }
    std::filesystem::remove(setFolder + std::string(ManifestFileName), error);
    std::filesystem::remove(setFolder, error);
}

}  // namespace ardvane
