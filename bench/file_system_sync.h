#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace ardvane::bench {

// Brings everything written on the folder's file system to disk, so that each side starts on
// a file system with nothing left to write and no side pays for the other's writes.
inline void SyncFileSystemOf(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    syncfs(fd);
    close(fd);
}

}  // namespace ardvane::bench
