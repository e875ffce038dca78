#include "store/backup/backup_restore.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <optional>

#include "store/file_handle.h"
#include "store/regular_file.h"

namespace ardvane {
namespace {

using Outcome = std::optional<NotRestoredReason>;

std::string PlaceOf(const BackedUpFile& file) {
    return file.Folder + file.FileName;
}

bool FolderExists(const std::string& folder) {
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool NothingAt(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

// Whether the file's place can take it back: a regular file there, or nothing in a folder that
// still exists.
Outcome CheckPlace(FileAccess& files, const BackedUpFile& file) {
    if (!FolderExists(file.Folder)) {
        return NotRestoredReason::FolderMissing;
    }
    const std::string path = PlaceOf(file);
    if (!files.IsRegularFile(path) && !NothingAt(path)) {
        return NotRestoredReason::NotARegularFile;
    }
    return std::nullopt;
}

// Copies the savegame at the file's place into the backup set.
Outcome BackUpPlace(FileAccess& files, SaveBackup& backup, const BackedUpFile& file) {
    const FileHandle savegame(files, files.OpenForReading(PlaceOf(file)));
    if (!savegame.IsOpen()) {
        return NotRestoredReason::CannotOpen;
    }
    if (!backup.Add(savegame.Descriptor(), file.Folder, file.FileName)) {
        return NotRestoredReason::BackupFailed;
    }
    return std::nullopt;
}

// Every byte of from into to, from the start, to cut to that length, and its time set.
bool CopyBack(FileAccess& files, int from, int to, TimeStamp modified) {
    std::array<char, kFileBlockSize> block;
    std::int64_t offset = 0;
    for (;;) {
        const long count = files.ReadAt(from, offset, block.data(), block.size());
        if (count < 0) {
            return false;
        }
        if (count == 0) {
            break;
        }
        if (files.WriteAt(to, offset, block.data(), static_cast<std::size_t>(count)) != count) {
            return false;
        }
        offset += count;
    }
    return files.Resize(to, offset) && files.SetExactModificationTime(to, modified);
}

// The regular file at path, or a new one where nothing is; a link is never followed.
int OpenPlace(FileAccess& files, const std::string& path) {
    const int descriptor = files.OpenForReadingAndWriting(path);
    return descriptor >= 0 ? descriptor : files.CreateNewFile(path);
}

Outcome RestoreFile(FileAccess& files, const std::string& setFolder, const BackedUpFile& file) {
    const FileHandle copy(files, files.OpenForReading(setFolder + file.StoredName));
    if (!copy.IsOpen()) {
        return NotRestoredReason::CopyUnreadable;
    }
    const FileHandle place(files, OpenPlace(files, PlaceOf(file)));
    if (!place.IsOpen()) {
        return CheckPlace(files, file).value_or(NotRestoredReason::CannotOpen);
    }
    if (!CopyBack(files, copy.Descriptor(), place.Descriptor(), file.Modified)) {
        return NotRestoredReason::WriteFailed;
    }
    return std::nullopt;
}

// Checks every place and, with backups on, copies what each would replace into one set that is
// on disk before anything is written back. A place with nothing in it has nothing to lose.
std::vector<Outcome> PreparePlaces(const std::vector<BackedUpFile>& files, FileAccess& access,
                                   SaveBackup& backup, bool backupsOn) {
    std::vector<Outcome> outcomes(files.size());
    std::vector<std::size_t> copied;
    for (std::size_t index = 0; index < files.size(); ++index) {
        outcomes[index] = CheckPlace(access, files[index]);
        if (backupsOn && !outcomes[index] && access.IsRegularFile(PlaceOf(files[index]))) {
            outcomes[index] = BackUpPlace(access, backup, files[index]);
            if (!outcomes[index]) {
                copied.push_back(index);
            }
        }
    }
    if (!backup.Complete()) {
        for (const std::size_t index : copied) {
            outcomes[index] = NotRestoredReason::BackupFailed;
        }
    }
    return outcomes;
}

}  // namespace

std::optional<NotRestoredReason> RestoreProblem(const std::string& setFolder,
                                                const BackedUpFile& file, FileAccess& access) {
    if (const Outcome place = CheckPlace(access, file)) {
        return place;
    }
    const FileHandle copy(access, access.OpenForReading(setFolder + file.StoredName));
    if (!copy.IsOpen()) {
        return NotRestoredReason::CopyUnreadable;
    }
    return std::nullopt;
}

std::vector<NotRestoredFile> RestoreBackedUpFiles(const std::string& setFolder,
                                                  const std::vector<BackedUpFile>& files,
                                                  FileAccess& access,
                                                  const BackupOptions& backups) {
    SaveBackup backup(backups);
    std::vector<Outcome> outcomes = PreparePlaces(files, access, backup, backups.On());
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (!outcomes[index]) {
            outcomes[index] = RestoreFile(access, setFolder, files[index]);
        }
    }
    backup.RemoveOldSets();
    std::vector<NotRestoredFile> notRestored;
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (outcomes[index]) {
            notRestored.push_back({files[index], *outcomes[index]});
        }
    }
    return notRestored;
}

}  // namespace ardvane
