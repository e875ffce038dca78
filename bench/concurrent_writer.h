#pragma once

#include <sys/types.h>

#include <string>

namespace ardvane::bench {

// How the other process writes.
enum class WriterKind {
    // Appends to a file of 500 MB at 100 MB/s and leaves it to the kernel to bring to disk, as a
    // browser's download does: the page cache fills with someone else's dirty pages.
    Download,
    // Writes a file of 500 MB and brings it to disk with fsync, again and again: the disk is
    // never idle and the journal is always committing someone else's data.
    SyncingLoop,
};

// Another process writing into a folder on the same file system, so that the disk is busy with
// someone else's writes. It can be paused, with what it wrote brought to disk, for measurements
// of a quiet disk in between.
class ConcurrentWriter {
  public:
    // Starts writing into a file of folder (ending in '/').
    ConcurrentWriter(const std::string& folder, WriterKind kind);
    // Ends the process and removes its file.
    ~ConcurrentWriter();
    ConcurrentWriter(const ConcurrentWriter&) = delete;
    ConcurrentWriter& operator=(const ConcurrentWriter&) = delete;

    // Stops it and waits until nothing it wrote is left to write.
    void Pause();
    // Lets it go on, and waits until it is writing in full flow again.
    void Resume();

  private:
    std::string path_;
    pid_t process_;
};

// "download" or "syncing loop", for a benchmark's label.
const char* WriterKindName(WriterKind kind);

}  // namespace ardvane::bench
