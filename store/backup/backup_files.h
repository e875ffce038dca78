#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/time_stamp.h"

namespace ardvane {

// The file calls that make a backup set. A seam, so tests can make each one fail (tests run as
// root, which ignores file permissions). Everything made is open only to its owner.
class BackupFiles {
  public:
    enum class FolderMade { Made, AlreadyThere, Failed };

    virtual ~BackupFiles() = default;
    // Failed leaves the system's reason in errno.
    virtual FolderMade MakeFolder(const std::string& path) = 0;
    // Copies every byte of the open file into a new file at path, with the open file's access
    // and modification times. The read leaves the open file's access time alone wherever the
    // system allows it (the file's owner may ask so). Its modification time; nothing, and no
    // file at path, when no whole copy was made.
    virtual std::optional<TimeStamp> CopyFile(int sourceDescriptor, const std::string& path) = 0;
    // A new file at path holding bytes.
    virtual bool WriteFile(const std::string& path, std::string_view bytes) = 0;
    // Every byte of the named files of folder (ending in '/'), and folder's own entry in the
    // folder above it, are on disk. Nothing else is flushed: other programs' writes to the same
    // disk are not waited for.
    virtual bool FlushFiles(const std::string& folder, const std::vector<std::string>& names) = 0;
    // Renames the file from to to in folder (ending in '/') in one step, and brings folder's
    // entries to disk.
    virtual bool RenameInFolder(const std::string& folder, const std::string& from,
                                const std::string& to) = 0;
};

// The real calls (POSIX).
BackupFiles& SystemBackupFiles();

// A folder that could not be made, and the system's reason (an errno value).
struct FolderFailure {
    std::string Folder;
    int Error = 0;

    bool operator==(const FolderFailure&) const = default;
};

// Makes folder (ending in '/') and every folder above it that is missing. When one cannot be
// made, false, and failure (when given) tells which and why.
bool MakeFolders(BackupFiles& files, const std::string& folder, FolderFailure* failure = nullptr);

}  // namespace ardvane
