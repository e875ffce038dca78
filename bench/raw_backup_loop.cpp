#include "bench/raw_backup_loop.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ardvane::bench {
namespace {

void CopyToSet(const std::string& from, const std::string& to) {
    const int source = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (source < 0) {
        return;
    }
    struct stat status;
    fstat(source, &status);
    const int copy = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    for (off_t left = status.st_size; left > 0;) {
        const ssize_t moved = copy_file_range(source, nullptr, copy, nullptr, left, 0);
        if (moved <= 0) {
            break;
        }
        left -= moved;
    }
    const timespec times[2] = {status.st_atim, status.st_mtim};
    futimens(copy, times);
    close(copy);
    close(source);
}

void FlushSet(const std::string& setFolder) {
    const int fd = open(setFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    syncfs(fd);
    fsync(fd);
    close(fd);
}

}  // namespace

void RawSaveWithBackup(const std::string& folder, const std::vector<RawSaveGame>& saveGames,
                       const std::string& setFolder) {
    mkdir(setFolder.c_str(), 0700);
    for (const RawSaveGame& saveGame : saveGames) {
        CopyToSet(folder + saveGame.name, setFolder + saveGame.name);
    }
    FlushSet(setFolder);
    RawSaveFolder(folder, saveGames);
}

}  // namespace ardvane::bench
