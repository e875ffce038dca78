/*
 * Passes each file call to the system's FileAccess after counting it and checking the faults a
 * test has chosen. Opens fail by file name, reads by offset and size, and writes first by name and
 * then by path and offset. Opened records every descriptor it hands out together with its path, so
 * that WriteAt can find the path for a descriptor. Close drops that record, which leaves openFiles
 * holding the descriptors not yet closed.
 */
#include "tests/support/failing_file_access.h"

namespace ardvane::testing {
namespace {

// Keeps what follows the last '/', so "/a/b.sav" gives "b.sav". With no '/', rfind returns npos,
// npos + 1 wraps to 0, and the whole path is kept.
std::string NameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

void FailingFileAccess::BeforeOpen(const std::string& path) {
    // Runs before the fault check and before the system opens anything, so a test can change the
    // file just before it is opened.
    if (onOpen) {
        onOpen(path);
    }
}

int FailingFileAccess::OpenForReading(const std::string& path) {
    BeforeOpen(path);
    // A refused open gives -1 without touching the system, and Opened still counts it.
    return Opened(path,
                  failOpenForReading.contains(NameOf(path)) ? -1 : system_.OpenForReading(path));
}

int FailingFileAccess::OpenForReadingAndWriting(const std::string& path) {
    BeforeOpen(path);
    return Opened(path, failOpenForWriting.contains(NameOf(path))
                            ? -1
                            : system_.OpenForReadingAndWriting(path));
}

bool FailingFileAccess::IsRegularFile(const std::string& path) {
    return system_.IsRegularFile(path);
}

long FailingFileAccess::ReadAt(int fd, std::int64_t offset, void* buffer, std::size_t size) {
    ++reads;
    // Every read is counted, including one that fails; an empty failRead never fails.
    return failRead && failRead(offset, size) ? -1 : system_.ReadAt(fd, offset, buffer, size);
}

long FailingFileAccess::WriteAt(int fd, std::int64_t offset, const void* data, std::size_t size) {
    ++writes;
    const std::string& path = paths_[fd];
    // A whole-file fault by name wins over writeFault, which is then not asked at all.
    if (failWrite.contains(NameOf(path))) {
        return -1;
    }
    switch (writeFault ? writeFault(path, offset) : WriteFault::None) {
        case WriteFault::Fails:
            return -1;
        case WriteFault::Short:
            // Writes one byte fewer than asked: for 10 bytes the system writes 9 and its count is
            // returned. A zero-size write returns 0 without calling the system.
            return size == 0 ? 0 : system_.WriteAt(fd, offset, data, size - 1);
        case WriteFault::None:
            break;
    }
    return system_.WriteAt(fd, offset, data, size);
}

bool FailingFileAccess::SetModificationTime(int fd, std::uint32_t dosTime) {
    ++timeSettings;
    // failSetTime also refuses SetExactModificationTime, and both calls count in timeSettings even
    // when refused.
    return !failSetTime && system_.SetModificationTime(fd, dosTime);
}

int FailingFileAccess::CreateNewFile(const std::string& path) {
    BeforeOpen(path);
    return Opened(path, failCreate.contains(NameOf(path)) ? -1 : system_.CreateNewFile(path));
}

bool FailingFileAccess::Resize(int fd, std::int64_t size) {
    return system_.Resize(fd, size);
}

bool FailingFileAccess::SetExactModificationTime(int fd, TimeStamp modified) {
    ++timeSettings;
    return !failSetTime && system_.SetExactModificationTime(fd, modified);
}

std::optional<FileIdentity> FailingFileAccess::Identify(int fd) {
    return system_.Identify(fd);
}

void FailingFileAccess::Close(int fd) {
    // Forgets the descriptor before the system closes it, so the number can be handed out again
    // and recorded afresh.
    openFiles.erase(fd);
    paths_.erase(fd);
    system_.Close(fd);
}

int FailingFileAccess::Opened(const std::string& path, int fd) {
    // Counts every open attempt, but records only descriptors that are not negative.
    ++opens;
    if (fd >= 0) {
        openFiles.insert(fd);
        paths_[fd] = path;
    }
    return fd;
}

}  // namespace ardvane::testing
