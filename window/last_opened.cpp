/*
 * Keeps the path of the savegame opened last in a small file of its own, and picks where the first
 * file dialog of a run opens. LastOpenedRecord names that file from the state folder;
 * RememberLastOpened writes the path's raw bytes into it, making the folders first; ReadLastOpened
 * reads them back and accepts only an absolute path without NUL bytes that fits in PATH_MAX.
 * FirstDialogStart falls back from that path to its folder, then to the home folder. Both opens
 * use O_NOFOLLOW, so a record that is itself a symbolic link is neither read nor written.
 */
#include "window/last_opened.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <climits>

#include "store/paths_in_folder.h"
#include "store/user_folders.h"

namespace ardvane {

namespace {

// An empty path counts as missing without calling stat.
bool Exists(const std::string& path) {
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0;
}

// Makes every missing folder along path; only the last one's failure matters to the caller.
void MakeFolders(const std::string& path) {
    // The search starts at index 1 so that a leading slash never yields an empty folder name; for
    // "/a/b/c" this makes "/a" and "/a/b", and the line after the loop makes "/a/b/c". A failing
    // mkdir, such as for a folder that already exists, stops nothing.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), S_IRWXU);
    }
    mkdir(path.c_str(), S_IRWXU);
}

QString Shown(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

}  // namespace

// Null arguments count as unset; an empty state folder gives an empty record.
std::string LastOpenedRecord(const char* stateHome, const char* home) {
    const std::string state =
        StateFolder({.Home = home ? home : "", .StateHome = stateHome ? stateHome : ""});
    return state.empty() ? "" : state + "last-opened";
}

std::string ReadLastOpened(const std::string& record) {
    // O_NONBLOCK keeps a FIFO at the record's path from blocking the open until some writer
    // appears.
    const int fd = open(record.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return {};
    }
    // One byte more than PATH_MAX is read, so a read that fills the whole buffer shows the record
    // is too long and is refused.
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
    if (folder.empty()) {
        return;
    }
    MakeFolders(folder);
    // O_TRUNC drops any longer path kept before; a newly made file is readable and writable by its
    // owner only.
    const int fd = open(record.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
    if (fd < 0) {
        return;
    }
    [[maybe_unused]] const ssize_t written = write(fd, path.data(), path.size());
    close(fd);
}

QString FirstDialogStart(const std::string& lastOpened) {
    if (Exists(lastOpened)) {
        return Shown(lastOpened);
    }
    const std::string folder = FolderOf(lastOpened);
    if (Exists(folder)) {
        return Shown(folder);
    }
    return QDir::homePath() + u'/';
}

}  // namespace ardvane
