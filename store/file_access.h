#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "store/file_identity.h"
#include "store/time_stamp.h"

namespace ardvane {

// One file of a folder opened with FileAccess::OpenFolderDescriptor: the folder's descriptor (-1
// when it could not be opened), the file's name in it and its whole path. Name and Path are the
// same file.
struct FileInFolder {
    int FolderDescriptor;
    const std::string& Name;
    const std::string& Path;
};

// The file calls of the reader and the writer. A seam, so tests can make each one fail
// (tests run as root, which ignores file permissions).
class FileAccess {
  public:
    virtual ~FileAccess() = default;
    // Regular files only; a symbolic link is never followed. -1 when it cannot be opened.
    virtual int OpenForReading(const std::string& path) = 0;
    virtual int OpenForReadingAndWriting(const std::string& path) = 0;
    // A folder (a path ending in '/') whose files are about to be opened one after another,
    // closed with Close. -1 when it cannot be opened, or when this seam opens files only by
    // their paths.
    virtual int OpenFolderDescriptor(const std::string& /*folder*/) { return -1; }
    // Opens file exactly as OpenForReading(file.Path) does. The system's calls find it from the
    // folder's descriptor instead, without walking the folder's path again for every file.
    virtual int OpenForReadingIn(const FileInFolder& file) { return OpenForReading(file.Path); }
    // A regular file, not a folder and not a link, is at path.
    virtual bool IsRegularFile(const std::string& path) = 0;
    // At an absolute offset; a negative offset is a failed seek. The number of bytes moved,
    // or -1 on failure.
    virtual long ReadAt(int fd, std::int64_t offset, void* buffer, std::size_t size) = 0;
    virtual long WriteAt(int fd, std::int64_t offset, const void* data, std::size_t size) = 0;
    // Sets the last-write time from an MS-DOS local stamp; the access time stays.
    virtual bool SetModificationTime(int fd, std::uint32_t dosTime) = 0;
    // A new regular file at path, open for reading and writing, where nothing was (a link counts
    // as something). -1 otherwise.
    virtual int CreateNewFile(const std::string& path) = 0;
    // Cuts or extends the open file to size bytes.
    virtual bool Resize(int fd, std::int64_t size) = 0;
    // Sets the last-write time to exactly that moment; the access time stays.
    virtual bool SetExactModificationTime(int fd, TimeStamp modified) = 0;
    // What the open file is now; nothing when the system cannot tell.
    virtual std::optional<FileIdentity> Identify(int fd) = 0;
    virtual void Close(int fd) = 0;
};

// The real calls (POSIX).
FileAccess& SystemFileAccess();

}  // namespace ardvane
