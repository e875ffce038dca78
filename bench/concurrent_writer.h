#pragma once

#include <sys/types.h>

#include <string>

namespace ardvane::bench {

// Another process that writes a file of 500 MB into a folder and brings it to disk with fsync,
// again and again, as a download does: the disk is busy with someone else's writes. It can be
// paused, with what it wrote brought to disk, for measurements of a quiet disk in between.
class ConcurrentWriter {
  public:
    // Starts writing into a file of folder (ending in '/').
    explicit ConcurrentWriter(const std::string& folder);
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

}  // namespace ardvane::bench
