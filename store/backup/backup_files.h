#pragma once

#include <optional>
#include <string>
#include <string_view>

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
    // and modification times. Its modification time; nothing, and no file at path, when no
    // whole copy was made.
    virtual std::optional<TimeStamp> CopyFile(int sourceDescriptor, const std::string& path) = 0;
    // A new file at path holding bytes.
    virtual bool WriteFile(const std::string& path, std::string_view bytes) = 0;
    // Everything written into folder (ending in '/'), and folder's own entry, is on disk.
    virtual bool Flush(const std::string& folder) = 0;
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
