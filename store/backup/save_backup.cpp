/*
 * Makes the backup set at the first Add and remembers a failed make, so later Adds fail without
 * trying again. Complete finishes the set, or removes it when it is empty or cannot be finished.
 * Only a finished set lets RemoveOldSets prune, naming it as JustMade so it counts as the newest.
 */
#include "store/backup/save_backup.h"

namespace ardvane {

bool SaveBackup::Add(int descriptor, const std::string& folder, const std::string& fileName) {
    if (!set_ && !makeFailed_) {
        FolderFailure failure;
        set_ = BackupSet::Make(options_.Folder, *options_.Files, CurrentTime(), options_.Origin,
                               &failure);
        makeFailed_ = !set_;
        if (makeFailed_ && options_.Report != nullptr) {
            options_.Report->Failure = std::move(failure);
        }
    }
    return set_ && set_->Add(descriptor, folder, fileName);
}

bool SaveBackup::Complete() {
    if (!set_) {
        return true;
    }
    // An empty set is removed yet counts as success: nothing was at risk.
    if (set_->Manifest().Files.empty()) {
        set_->Discard();
        return true;
    }
    if (!set_->Finish()) {
        set_->Discard();
        return false;
    }
    complete_ = true;
    if (options_.Report != nullptr) {
        options_.Report->MadeSet = set_->Name();
    }
    return true;
}

void SaveBackup::RemoveOldSets() {
    if (!complete_) {
        return;
    }
    // Runs only after Complete succeeded, so set_ holds a value here.
    const std::size_t removed =
        options_.PruneOldSets({options_.Folder, options_.Keep, set_->Name()});
    if (options_.Report != nullptr) {
        options_.Report->RemovedSets = removed;
    }
}

}  // namespace ardvane
