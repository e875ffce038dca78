#include <sys/stat.h>

#include <QApplication>
#include <QTimer>
#include <utility>

#include "window/form1.h"

namespace ardvane {

namespace {

// How often a path that waits for a box or a dialog to close looks again.
constexpr int kRetryMilliseconds = 100;

std::optional<bool> IsFolder(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return std::nullopt;
    return S_ISDIR(info.st_mode);
}

}  // namespace

void TForm1::OpenGivenPath(std::string path) {
    const bool alreadyWaiting = pendingPath_.has_value();
    pendingPath_ = std::move(path);
    // Never inside a command that is running now: on a later turn of the event loop.
    if (!alreadyWaiting)
        QTimer::singleShot(0, this, &TForm1::OpenPendingPath);
}

void TForm1::OpenPendingPath() {
    if (!pendingPath_)
        return;
    if (!activated_ || busy_ || QApplication::activeModalWidget()) {
        QTimer::singleShot(kRetryMilliseconds, this, &TForm1::OpenPendingPath);
        return;
    }
    std::string path = *std::exchange(pendingPath_, std::nullopt);
    const std::optional<bool> isFolder = IsFolder(path);
    if (!isFolder)
        return;
    if (*isFolder && !path.ends_with('/'))
        path += '/';
    OpenChosenFile([&path] { return std::optional<std::string>(path); });
}

}  // namespace ardvane
