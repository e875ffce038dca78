/*
 * Runs a forked child that writes 1 MiB blocks into one file of the given folder without end, so
 * that benchmarks can measure while the disk is busy with another process's writes. The
 * constructor forks and waits kRampUp before returning. Pause stops the child with SIGSTOP and
 * syncs its file system; Resume sends SIGCONT and waits kRampUp again. The destructor kills and
 * reaps the child, then unlinks the file.
 */
#include "bench/concurrent_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/file_system_sync.h"

namespace ardvane::bench {
namespace {

// Each write is 1 MiB, and 500 of them make up one pass over the file before the child starts
// again.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
constexpr int kBlocksPerFile = 500;
// One block each 10 ms: 100 MB/s, a fast download.
constexpr auto kDownloadPace = std::chrono::milliseconds(10);
// Long enough for the writer to fill the page cache and keep the disk busy.
constexpr auto kRampUp = std::chrono::milliseconds(1500);

void WriteBlock(int fd, const std::vector<char>& block) {
    // A failed write ends the child at once with _exit, which skips the exit handlers and static
    // destructors it inherited through fork.
    if (write(fd, block.data(), block.size()) < 0) {
        _exit(1);
    }
}

[[noreturn]] void WriteForever(const std::string& path, WriterKind kind) {
    const std::vector<char> block(kBlockSize, 'w');
    for (;;) {
        // Unlinking first makes each pass start from an empty new file, because the open below has
        // no O_TRUNC.
        unlink(path.c_str());
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        // If open fails, fd is negative and no block is written; the outer loop then tries again.
        for (int written = 0; fd >= 0 && written < kBlocksPerFile; ++written) {
            WriteBlock(fd, block);
            if (kind == WriterKind::Download) {
                std::this_thread::sleep_for(kDownloadPace);
            }
        }
        if (kind == WriterKind::SyncingLoop) {
            fsync(fd);
        }
        close(fd);
    }
}

}  // namespace

ConcurrentWriter::ConcurrentWriter(const std::string& folder, WriterKind kind)
    : path_(folder + "concurrent-writer.bin"), process_(fork()) {
    // In the child, fork returned 0 and WriteForever never returns, so the child never reaches the
    // throw or the ramp-up below.
    if (process_ == 0) {
        WriteForever(path_, kind);
    }
    if (process_ < 0) {
        throw std::runtime_error("cannot start the concurrent writer");
    }
    std::this_thread::sleep_for(kRampUp);
}

ConcurrentWriter::~ConcurrentWriter() {
    // SIGKILL also ends a stopped child, and waitpid reaps it before the file is removed.
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    unlink(path_.c_str());
}

void ConcurrentWriter::Pause() {
    kill(process_, SIGSTOP);
    // The folder is path_ up to and including its last '/'. Because the child is already stopped,
    // the syncfs can finish with nothing new being added.
    SyncFileSystemOf(path_.substr(0, path_.rfind('/') + 1));
}

void ConcurrentWriter::Resume() {
    kill(process_, SIGCONT);
    std::this_thread::sleep_for(kRampUp);
}

const char* WriterKindName(WriterKind kind) {
    return kind == WriterKind::Download ? "download" : "syncing loop";
}

}  // namespace ardvane::bench
