#include "store/backup/backup_pruning.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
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
std::vector<DatedSet> DatedSets(const std::string& backupsFolder, const std::string& justMade) {
    std::vector<DatedSet> sets;
    for (std::string& name : BackupSetFolderNames(backupsFolder)) {
        if (const auto made = ReadSetMadeTime(backupsFolder + name + '/')) {
            sets.push_back({name == justMade, *made, std::move(name)});
        }
    }
    return sets;
}

// Removes the folders of sets whose removal was cut short. Links are not followed.
void FinishCutShortRemovals(const std::string& backupsFolder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(backupsFolder, error)) {
        std::error_code typeError;
        if (entry.path().filename().string().starts_with(RemovedSetPrefix) &&
            !entry.is_symlink(typeError) && entry.is_directory(typeError)) {
            std::error_code removeError;
            std::filesystem::remove_all(entry.path(), removeError);
        }
    }
}

}  // namespace

void PruneBackupSets(const PruneRequest& request) {
    FinishCutShortRemovals(request.BackupsFolder);
    std::vector<DatedSet> sets = DatedSets(request.BackupsFolder, request.JustMade);
    const auto kept = static_cast<std::size_t>(std::max(request.Keep, 0));
    if (sets.size() <= kept) {
        return;
    }
    std::ranges::sort(sets, std::greater<>());
    for (auto set = sets.begin() + static_cast<std::ptrdiff_t>(kept); set != sets.end(); ++set) {
        RemoveBackupSet(request.BackupsFolder, set->name);
    }
}

void RemoveBackupSet(const std::string& backupsFolder, const std::string& name) {
    const std::string removed = backupsFolder + std::string(RemovedSetPrefix) + name;
    if (std::rename((backupsFolder + name).c_str(), removed.c_str()) != 0) {
        return;
    }
    std::error_code error;
    std::filesystem::remove_all(removed, error);
}

}  // namespace ardvane
