#include "store/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/dos_time.h"
#include "store/interrupted_calls.h"
#include "store/regular_file.h"

namespace ardvane {
namespace {

// Moves size bytes through transfer (pread or pwrite) from offset on, resuming after a signal
// or a partial transfer. The bytes moved, or -1 when the first call fails.
template <typename Transfer>
long TransferAt(std::int64_t offset, std::size_t size, Transfer transfer) {
    if (offset < 0) {
        return -1;
    }
    std::size_t done = 0;
    while (done < size) {
        const ssize_t moved = transfer(done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (moved < 0 && errno == EINTR) {
            continue;
        }
        if (moved < 0) {
            return done > 0 ? static_cast<long>(done) : -1;
        }
        if (moved == 0) {
            break;
        }
        done += static_cast<std::size_t>(moved);
    }
    return static_cast<long>(done);
}

class PosixFileAccess final : public FileAccess {
  public:
    int OpenForReading(const std::string& path) override {
        return OpenRegularFile(path, O_RDONLY, Links::Refuse);
    }

    int OpenForReadingAndWriting(const std::string& path) override {
        return OpenRegularFile(path, O_RDWR, Links::Refuse);
    }

    // Only a path ending in '/' is the folder that its files' paths lie in. O_PATH needs no
    // right to read the folder, only to pass through it, as opening a file by its path does.
    int OpenFolderDescriptor(const std::string& folder) override {
        if (folder.empty() || folder.back() != '/') {
            return -1;
        }
        const int descriptor = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        return descriptor >= 0 ? descriptor : -1;
    }

    int OpenForReadingIn(const FileInFolder& file) override {
        if (file.FolderDescriptor < 0) {
            return OpenForReading(file.Path);
        }
        return OpenRegularFileAt(file.FolderDescriptor, file.Name, O_RDONLY, Links::Refuse);
    }

    bool IsRegularFile(const std::string& path) override {
        struct stat status {};
        return ::fstatat(AT_FDCWD, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
               S_ISREG(status.st_mode);
    }

    long ReadAt(int fd, std::int64_t offset, void* buffer, std::size_t size) override {
        char* bytes = static_cast<char*>(buffer);
        return TransferAt(offset, size, [&](std::size_t done, off_t at) {
            return ::pread(fd, bytes + done, size - done, at);
        });
    }

    long WriteAt(int fd, std::int64_t offset, const void* data, std::size_t size) override {
        const char* bytes = static_cast<const char*>(data);
        return TransferAt(offset, size, [&](std::size_t done, off_t at) {
            return ::pwrite(fd, bytes + done, size - done, at);
        });
    }

    bool SetModificationTime(int fd, std::uint32_t dosTime) override {
        const timespec times[2] = {{0, UTIME_OMIT}, {UnixTimeFromDos(dosTime), 0}};
        return ::futimens(fd, times) == 0;
    }

    // Read and write rights for everyone the umask allows, as any program creates its files.
    int CreateNewFile(const std::string& path) override {
        constexpr mode_t kEveryone = 0666;
        const int descriptor = RetryIfInterrupted([&] {
            return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          kEveryone);
        });
        return descriptor >= 0 ? descriptor : -1;
    }

    bool Resize(int fd, std::int64_t size) override {
        return ::ftruncate(fd, static_cast<off_t>(size)) == 0;
    }

    bool SetExactModificationTime(int fd, TimeStamp modified) override {
        const timespec times[2] = {
            {0, UTIME_OMIT},
            {static_cast<time_t>(modified.Seconds), static_cast<long>(modified.Nanoseconds)}};
        return ::futimens(fd, times) == 0;
    }

    std::optional<FileIdentity> Identify(int fd) override {
        struct stat status {};
        if (::fstat(fd, &status) != 0) {
            return std::nullopt;
        }
        return IdentityOf(status);
    }

    void Close(int fd) override { ::close(fd); }
};

}  // namespace

FileAccess& SystemFileAccess() {
    static PosixFileAccess files;
    return files;
}

}  // namespace ardvane
