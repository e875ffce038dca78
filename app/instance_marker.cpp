#include "app/instance_marker.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace ardvane {

namespace {

constexpr const char* kLockFileName = "quenmark";

bool IsPrivateFolderOfUser(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Whoever made the folder first owns it: a folder, link or file that another user put at
// that place in the shared temporary folder is refused, never used or changed.
std::string PerUserFolder(const std::string& tempRoot) {
    const std::string path = tempRoot + "/ardvane-" + std::to_string(geteuid());
    if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        return {};
    }
    return IsPrivateFolderOfUser(path) ? path : std::string();
}

bool LockWithoutWaiting(int fd) {
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

InstanceMarker& ProgramMarker() {
    static InstanceMarker marker(MarkerFolder(std::getenv("XDG_RUNTIME_DIR")));
    return marker;
}

}  // namespace

InstanceMarker::InstanceMarker(std::string folder) : folder_(std::move(folder)) {}

InstanceMarker::~InstanceMarker() {
    Remove();
}

bool InstanceMarker::IsAlreadyRunning() {
    if (lockFd_ >= 0 || folder_.empty()) {
        return false;
    }
    const std::string path = folder_ + "/" + kLockFileName;
    // Close-on-exec: a program started from here must not carry the lock on after we end.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return false;
    }
    if (LockWithoutWaiting(fd)) {
        lockFd_ = fd;
        return false;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    close(fd);
    return heldElsewhere;
}

// The file stays: unlinking it would let a starting copy lock the vanished file while a third
// copy creates and locks a new one, and both would run.
void InstanceMarker::Remove() {
    if (lockFd_ < 0) {
        return;
    }
    flock(lockFd_, LOCK_UN);
    close(lockFd_);
    lockFd_ = -1;
}

std::string MarkerFolder(const char* runtimeDir, const std::string& tempRoot) {
    if (runtimeDir != nullptr && runtimeDir[0] == '/') {
        return runtimeDir;
    }
    return PerUserFolder(tempRoot);
}

bool IsAlreadyRunning() {
    return ProgramMarker().IsAlreadyRunning();
}

const std::string& ProgramMarkerFolder() {
    return ProgramMarker().Folder();
}

void RemoveInstanceMarker() {
    ProgramMarker().Remove();
}

}  // namespace ardvane
