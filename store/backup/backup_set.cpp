#include "store/backup/backup_set.h"

#include <cerrno>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "store/backup/backup_pruning.h"

namespace ardvane {
namespace {

// Sets made in one second: far more than any person or script makes.
constexpr int kMaxSetsPerSecond = 1000;
// The manifest's name until the set is on disk.
constexpr std::string_view kManifestDraftName = "manifest.txt.new";

// The local date and time, as "2024-03-01_12-00-00": sorts by time and needs no quoting.
std::string LocalTimeName(TimeStamp made) {
    const std::time_t seconds = static_cast<std::time_t>(made.Seconds);
    std::tm local{};
    char name[32] = "";
    if (localtime_r(&seconds, &local) != nullptr) {
        std::strftime(name, sizeof name, "%Y-%m-%d_%H-%M-%S", &local);
    }
    return name;
}

// The first set of a second takes the time alone, the later ones ".2", ".3", ...
std::string NumberedName(const std::string& name, int number) {
    return number == 1 ? name : name + '.' + std::to_string(number);
}

}  // namespace

BackupSet::BackupSet(const std::string& backupsFolder, std::string name, BackupFiles& files,
                     TimeStamp made, BackupOrigin origin)
    : backupsFolder_(backupsFolder),
      name_(std::move(name)),
      folder_(backupsFolder + name_ + '/'),
      files_(&files),
      manifest_{made, {}, origin},
      storedNames_{std::string(kManifestFileName), std::string(kManifestDraftName)} {}

std::optional<BackupSet> BackupSet::Make(const std::string& backupsFolder, BackupFiles& files,
                                         TimeStamp made, BackupOrigin origin,
                                         FolderFailure* failure) {
    FolderFailure ignored;
    FolderFailure& told = failure != nullptr ? *failure : ignored;
    const std::string timeName = LocalTimeName(made);
    if (timeName.empty() || !backupsFolder.ends_with('/')) {
        told = {backupsFolder, EINVAL};
        return std::nullopt;
    }
    if (!MakeFolders(files, backupsFolder, &told)) {
        return std::nullopt;
    }
    for (int number = 1; number <= kMaxSetsPerSecond; ++number) {
        const std::string name = NumberedName(timeName, number);
        switch (files.MakeFolder(backupsFolder + name + '/')) {
            case BackupFiles::FolderMade::Made:
                return BackupSet(backupsFolder, name, files, made, origin);
            case BackupFiles::FolderMade::AlreadyThere:
                continue;
            case BackupFiles::FolderMade::Failed:
                told = {backupsFolder + name + '/', errno};
                return std::nullopt;
        }
    }
    told = {backupsFolder + NumberedName(timeName, kMaxSetsPerSecond + 1) + '/', EEXIST};
    return std::nullopt;
}

std::string BackupSet::DistinctStoredName(const std::string& fileName) const {
    std::string storedName = fileName;
    for (int number = 2; storedNames_.contains(storedName); ++number) {
        storedName = fileName + ".~" + std::to_string(number) + '~';
    }
    return storedName;
}

bool BackupSet::Add(int descriptor, const std::string& folder, const std::string& fileName) {
    std::string storedName = DistinctStoredName(fileName);
    const std::optional<TimeStamp> modified = files_->CopyFile(descriptor, folder_ + storedName);
    if (!modified) {
        return false;
    }
    storedNames_.insert(storedName);
    manifest_.Files.push_back({std::move(storedName), folder, fileName, *modified});
    return true;
}

// The manifest tells that the set is whole, so it gets its name only once every copy and its own
// bytes are on disk. Two rounds of syncs, each of them for many files at once.
bool BackupSet::Finish() {
    std::vector<std::string> written;
    for (const BackedUpFile& file : manifest_.Files) {
        written.push_back(file.StoredName);
    }
    written.emplace_back(kManifestDraftName);
    return files_->WriteFile(folder_ + std::string(kManifestDraftName), ManifestText(manifest_)) &&
           files_->FlushFiles(folder_, written) &&
           files_->RenameInFolder(folder_, std::string(kManifestDraftName),
                                  std::string(kManifestFileName));
}

void BackupSet::Discard() {
    RemoveBackupSet(backupsFolder_, name_);
}

}  // namespace ardvane
