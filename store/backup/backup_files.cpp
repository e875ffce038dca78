#include "store/backup/backup_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

#include "store/backup/backup_disk_sync.h"
#include "store/interrupted_calls.h"
#include "store/regular_file.h"

namespace ardvane {
namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;
constexpr std::size_t kKernelCopyChunk = 1 << 30;

int CreateNewFile(const std::string& path) {
    return RetryIfInterrupted([&] {
        return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateFile);
    });
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// One block from offset on, read and written in full; the bytes moved, 0 at the end, -1 when a
// call failed.
ssize_t CopyThroughBuffer(int from, int to, off_t& offset) {
    std::array<char, kFileBlockSize> block;
    const ssize_t count = ::pread(from, block.data(), block.size(), offset);
    if (count <= 0) {
        return count;
    }
    if (!WriteAll(to, {block.data(), static_cast<std::size_t>(count)})) {
        return -1;
    }
    offset += count;
    return count;
}

// The file systems cannot copy between these two files in the kernel.
bool KernelCopyRefused(int error) {
    return error == EXDEV || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// Copies the source from its start to its end into the copy at the copy's own offset: in the
// kernel where the file systems allow it, through a buffer otherwise. A kernel copy that ends
// before the size the source had is tried again through the buffer, as some file systems
// report no bytes for files they cannot copy.
bool CopyBytes(int from, int to, off_t size) {
    off_t offset = 0;
    bool inKernel = true;
    for (;;) {
        const ssize_t moved =
            inKernel ? ::copy_file_range(from, &offset, to, nullptr, kKernelCopyChunk, 0)
                     : CopyThroughBuffer(from, to, offset);
        if (moved > 0 || (moved < 0 && errno == EINTR)) {
            continue;
        }
        if (inKernel && (moved == 0 ? offset < size : KernelCopyRefused(errno))) {
            inKernel = false;
            continue;
        }
        return moved == 0 && offset >= size;
    }
}

int OpenFolder(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void CloseIfOpen(int descriptor) {
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

// Asks that reads through the descriptor leave the file's access time alone, which only the
// file's owner may ask; anyone else's read goes on as usual. The flags to put back after the
// reads; nothing when the system refused and left them as they were.
std::optional<int> ReadWithoutAccessTime(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags < 0 || ::fcntl(descriptor, F_SETFL, flags | O_NOATIME) != 0) {
        return std::nullopt;
    }
    return flags;
}

// From this many files on, one sync of the whole file system brings a set to disk sooner than a
// sync of each file, on a quiet disk and beside a busy one alike; below it, syncing each file
// spares a Save the wait for other programs' writes.
constexpr std::size_t kWholeFileSystemFrom = 1000;

// Brings the whole file system of the folder open as folderDescriptor to disk, the named regular
// files in it among the rest; false when one of them is not there or the sync fails.
bool SyncFileSystemHolding(int folderDescriptor, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        struct stat status {};
        if (::fstatat(folderDescriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode)) {
            return false;
        }
    }
    return ::syncfs(folderDescriptor) == 0;
}

class PosixBackupFiles final : public BackupFiles {
  public:
    FolderMade MakeFolder(const std::string& path) override {
        if (::mkdir(path.c_str(), kPrivateFolder) == 0) {
            return FolderMade::Made;
        }
        return errno == EEXIST ? FolderMade::AlreadyThere : FolderMade::Failed;
    }

    std::optional<TimeStamp> CopyFile(int sourceDescriptor, const std::string& path) override {
        struct stat source {};
        if (::fstat(sourceDescriptor, &source) != 0) {
            return std::nullopt;
        }
        const int copy = CreateNewFile(path);
        if (copy < 0) {
            return std::nullopt;
        }
        const timespec times[2] = {source.st_atim, source.st_mtim};
        const std::optional<int> flagsBefore = ReadWithoutAccessTime(sourceDescriptor);
        const bool copied =
            CopyBytes(sourceDescriptor, copy, source.st_size) && ::futimens(copy, times) == 0;
        if (flagsBefore) {
            ::fcntl(sourceDescriptor, F_SETFL, *flagsBefore);
        }
        if (::close(copy) != 0 || !copied) {
            ::unlink(path.c_str());
            return std::nullopt;
        }
        return TimeStampOf(source.st_mtim);
    }

    bool WriteFile(const std::string& path, std::string_view bytes) override {
        const int descriptor = CreateNewFile(path);
        if (descriptor < 0) {
            return false;
        }
        const bool written = WriteAll(descriptor, bytes);
        return ::close(descriptor) == 0 && written;
    }

    bool FlushFiles(const std::string& folder, const std::vector<std::string>& names) override {
        const int files = OpenFolder(folder);
        const int above = OpenFolder(folder + "..");
        const bool flushed =
            files >= 0 && above >= 0 &&
            (names.size() >= kWholeFileSystemFrom ? SyncFileSystemHolding(files, names)
                                                  : SyncFilesTogether(files, names, above));
        CloseIfOpen(files);
        CloseIfOpen(above);
        return flushed;
    }

    bool RenameInFolder(const std::string& folder, const std::string& from,
                        const std::string& to) override {
        const int descriptor = OpenFolder(folder);
        const bool renamed = descriptor >= 0 &&
                             ::renameat(descriptor, from.c_str(), descriptor, to.c_str()) == 0 &&
                             ::fsync(descriptor) == 0;
        CloseIfOpen(descriptor);
        return renamed;
    }
};

}  // namespace

BackupFiles& SystemBackupFiles() {
    static PosixBackupFiles files;
    return files;
}

bool MakeFolders(BackupFiles& files, const std::string& folder, FolderFailure* failure) {
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
         slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash + 1);
        if (files.MakeFolder(part) == BackupFiles::FolderMade::Failed) {
            if (failure != nullptr) {
                *failure = {std::move(part), errno};
            }
            return false;
        }
    }
    return true;
}

}  // namespace ardvane
