/*
 * Repeats a Save with backups in bare system calls. Each savegame is copied into a set folder, the
 * copies are brought to disk as RawFlush chooses, and only then are the originals written in
 * place. WrittenFiles reopens the copies in batches, starts their writeback and waits with
 * fdatasync spread over threads. FileSystem uses a single syncfs.
 */
#include "bench/raw_backup_loop.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace ardvane::bench {
namespace {

// A source that cannot be opened, including a symlink refused by O_NOFOLLOW, is skipped and no
// copy is made.
void CopyToSet(const std::string& from, const std::string& to) {
    const int source = open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (source < 0) {
        return;
    }
    struct stat status;
    fstat(source, &status);
    const int copy = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // copy_file_range may move fewer bytes than asked. The loop repeats until the fstat size is
    // covered, or stops when a call returns 0 or an error.
    for (off_t left = status.st_size; left > 0;) {
        const ssize_t moved = copy_file_range(source, nullptr, copy, nullptr, left, 0);
        if (moved <= 0) {
            break;
        }
        left -= moved;
    }
    // The copy gets the source's access and modification times, so a backup keeps the savegame's
    // dates.
    const timespec times[2] = {status.st_atim, status.st_mtim};
    futimens(copy, times);
    close(copy);
    close(source);
}

constexpr std::size_t kFilesSyncedTogether = 256;
constexpr std::size_t kParallelSyncs = 8;

void SyncFolder(const std::string& folder, bool wholeFileSystem) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (wholeFileSystem) {
        syncfs(fd);
    }
    fsync(fd);
    close(fd);
}

// fdatasync of each file and fsync of the folder (when not -1), on up to kParallelSyncs threads
// at once.
void SyncInParallel(const std::vector<int>& files, int folder) {
    std::vector<int> all = files;
    if (folder >= 0) {
        all.push_back(folder);
    }
    std::vector<std::thread> threads;
    // There are at most kParallelSyncs threads, and thread first takes indices first, first+8,
    // first+16 and so on. With 257 descriptors, thread 0 gets 33 and the other seven get 32 each.
    for (std::size_t first = 0; first < std::min(kParallelSyncs, all.size()); ++first) {
        threads.emplace_back([&all, &files, first] {
            for (std::size_t index = first; index < all.size(); index += kParallelSyncs) {
                // Indices below files.size() are copies and get fdatasync; the one appended after
                // them is the folder and gets fsync.
                if (index < files.size()) {
                    fdatasync(all[index]);
                } else {
                    fsync(all[index]);
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// The copies' writes started 256 at a time and waited for in parallel, with the folder above
// the set, as the store does.
void SyncCopies(const std::string& setFolder, const std::vector<RawSaveGame>& saveGames) {
    const int folder = open(setFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int above = open((setFolder + "..").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::vector<int> opened;
    // Each batch's writeback is started for all its files before any of them is waited for. 600
    // copies make batches of 256, 256 and 88.
    for (std::size_t start = 0; start < saveGames.size(); start += kFilesSyncedTogether) {
        const std::size_t end = std::min(saveGames.size(), start + kFilesSyncedTogether);
        for (std::size_t index = start; index < end; ++index) {
            const int fd = openat(folder, saveGames[index].name.c_str(), O_RDONLY | O_CLOEXEC);
            sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            opened.push_back(fd);
        }
        // The folder above the set is synced only once, together with the first batch.
        SyncInParallel(opened, start == 0 ? above : -1);
        for (const int fd : opened) {
            close(fd);
        }
        opened.clear();
    }
    close(above);
    close(folder);
}

void FlushSet(const std::string& setFolder, const std::vector<RawSaveGame>& saveGames,
              RawFlush flush) {
    if (flush == RawFlush::FileSystem) {
        SyncFolder(setFolder, true);
        return;
    }
    SyncCopies(setFolder, saveGames);
    SyncFolder(setFolder, false);
}

}  // namespace

void RawSaveWithBackup(const std::string& folder, const std::vector<RawSaveGame>& saveGames,
                       const std::string& setFolder, RawFlush flush) {
    mkdir(setFolder.c_str(), 0700);
    for (const RawSaveGame& saveGame : saveGames) {
        CopyToSet(folder + saveGame.name, setFolder + saveGame.name);
    }
    FlushSet(setFolder, saveGames, flush);
    RawSaveFolder(folder, saveGames);
}

}  // namespace ardvane::bench
