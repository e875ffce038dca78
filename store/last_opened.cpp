/*
 * Keeps the last opened savegame path between runs in a small record file in the state folder.
 * RememberLastOpened writes the path's bytes, and ReadLastOpened reads them back, accepting only
 * an absolute path without NUL bytes. Both turn failure into nothing: a missing or odd record
 * reads as empty, and a failed write is dropped.
 */
#include "store/last_opened.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>

#include "store/backup/backup_files.h"
#include "store/paths_in_folder.h"

namespace ardvane {

std::string LastOpenedRecord(const UserEnvironment& environment) {
    const std::string state = StateFolder(environment);
    return state.empty() ? "" : state + "last-opened";
}

std::string ReadLastOpened(const std::string& record) {
    const int fd = open(record.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return {};
    }
    // One byte past PATH_MAX, so that a record longer than PATH_MAX reads more than PATH_MAX bytes
    // and is refused below, instead of being cut short.
    std::string path(PATH_MAX + 1, '\0');
    const ssize_t size = read(fd, path.data(), path.size());
    close(fd);
    if (size <= 0 || size > PATH_MAX) {
        return {};
    }
    path.resize(static_cast<std::size_t>(size));
    if (path[0] != '/' || path.find('\0') != std::string::npos) {
        return {};
    }
    return path;
}

void RememberLastOpened(const std::string& record, const std::string& path) {
    const std::string folder = FolderOf(record);
    if (folder.empty() || !MakeFolders(SystemBackupFiles(), folder)) {
        return;
    }
    const int fd = open(record.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return;
    }
    [[maybe_unused]] const ssize_t written = write(fd, path.data(), path.size());
    close(fd);
}

}  // namespace ardvane
