#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ardvane::bench {

// Brings everything written on the folder's file system to disk, so that each side starts on
// a file system with nothing left to write and no side pays for the other's writes.
inline void SyncFileSystemOf(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    syncfs(fd);
    close(fd);
}

// A temporary folder beside the savegames (the same file system), removed with its contents.
class BackupsFolder {
  public:
    BackupsFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ardvane-bench-backups-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder");
        }
        folder_ = pattern + "/";
    }
    ~BackupsFolder() { std::filesystem::remove_all(folder_); }

    const std::string& Folder() const { return folder_; }

  private:
    std::string folder_;
};

}  // namespace ardvane::bench
