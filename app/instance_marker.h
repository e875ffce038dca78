#pragma once

#include <string>

namespace ardvane {

// The mark that a copy of the program runs: an exclusive lock on the file "quenmark" (the
// name is always lower case, so its letter case never matters) in the user's runtime folder.
// The lock belongs to the open file, so it goes with the process however the process ends.
class InstanceMarker {
  public:
    // folder: where the lock file lies; empty when there is no usable folder, and then the
    // marker is never found, so the program runs.
    explicit InstanceMarker(std::string folder);
    ~InstanceMarker();
    InstanceMarker(const InstanceMarker&) = delete;
    InstanceMarker& operator=(const InstanceMarker&) = delete;

    // True when another holder has the marker; otherwise this one takes it and gives false.
    bool IsAlreadyRunning();
    // Lets the marker go; does nothing when this one does not hold it.
    void Remove();
    const std::string& Folder() const { return folder_; }

  private:
    std::string folder_;
    int lockFd_ = -1;
};

// The folder for the marker: runtimeDir ($XDG_RUNTIME_DIR) when it is an absolute path;
// otherwise the per-user folder "ardvane-<uid>" under tempRoot, created with mode 0700 and
// taken only when it is a real folder (not a link) owned by the user and closed to everyone
// else. Empty when that folder cannot be had. tempRoot is a fixed place rather than $TMPDIR,
// so that every copy the user starts finds the same folder.
std::string MarkerFolder(const char* runtimeDir, const std::string& tempRoot = "/tmp");

// The program's own marker, in MarkerFolder(getenv("XDG_RUNTIME_DIR")).
bool IsAlreadyRunning();
const std::string& ProgramMarkerFolder();
void RemoveInstanceMarker();

}  // namespace ardvane
