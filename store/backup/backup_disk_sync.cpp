#include "store/backup/backup_disk_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>

namespace ardvane {
namespace {

// Files open at once: well below the usual limit of 1024.
constexpr std::size_t kFilesPerBatch = 256;
// Waits that run at once; more hardly shortens a flush.
constexpr std::size_t kSyncThreads = 8;

// An open file or folder and how much of it must reach the disk.
struct SyncJob {
    int descriptor;
    bool dataOnly;  // a file's bytes and size; a folder needs its entries
};

bool Sync(const SyncJob& job) {
    return (job.dataOnly ? ::fdatasync(job.descriptor) : ::fsync(job.descriptor)) == 0;
}

// Runs every job on up to kSyncThreads threads, the calling one among them; where no more
// threads can be started, the ones there are do the work.
bool SyncInParallel(const std::vector<SyncJob>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> failed = false;
    const auto work = [&] {
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            if (!Sync(jobs[index])) {
                failed = true;
            }
        }
    };
    std::vector<std::jthread> helpers;
    for (std::size_t helper = 1; helper < std::min(kSyncThreads, jobs.size()); ++helper) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;
        }
    }
    work();
    helpers.clear();
    return !failed;
}

// Opens the batch's files and starts their writes; the head start is only a hint, so its failure
// does not count. False, with what was opened in jobs, when a file cannot be opened.
bool OpenAndStartWrites(int folderDescriptor, const std::vector<std::string>& names,
                        std::size_t start, std::vector<SyncJob>& jobs) {
    const std::size_t end = std::min(names.size(), start + kFilesPerBatch);
    for (std::size_t index = start; index < end; ++index) {
        const int descriptor =
            ::openat(folderDescriptor, names[index].c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor < 0) {
            return false;
        }
        ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
        jobs.push_back({descriptor, true});
    }
    return true;
}

}  // namespace

bool SyncFilesTogether(int folderDescriptor, const std::vector<std::string>& names, int entriesOf) {
    std::vector<SyncJob> jobs;
    if (entriesOf >= 0) {
        jobs.push_back({entriesOf, false});
    }
    std::size_t start = 0;
    do {
        const bool opened = OpenAndStartWrites(folderDescriptor, names, start, jobs);
        const bool synced = opened && SyncInParallel(jobs);
        for (const SyncJob& job : jobs) {
            if (job.descriptor != entriesOf) {
                ::close(job.descriptor);
            }
        }
        jobs.clear();
        if (!synced) {
            return false;
        }
        start += kFilesPerBatch;
    } while (start < names.size());
    return true;
}

}  // namespace ardvane
