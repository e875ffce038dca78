/*
 * Makes bare AF_UNIX socket calls for a private listener and a one-shot sender. ListenPrivately
 * checks that the path fits, binds in a fresh temporary folder, restricts the socket file and
 * renames it onto the path, then listens. SendAndClose sets a send timeout, connects, writes
 * everything and closes. Both report failure without saying why.
 */
#include "app/unix_socket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>

namespace ardvane {

namespace {

std::optional<sockaddr_un> AddressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the closing NUL, so a path exactly as long as sun_path is refused,
    // and so is an empty path.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool Bind(int fd, const std::string& path) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    return address && bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
}

bool Connect(int fd, const std::string& path) {
    const std::optional<sockaddr_un> address = AddressOf(path);
    return address &&
           connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0;
}

// A local socket's connect and write wait at most this long for room.
bool LimitWaits(int fd, int timeoutMilliseconds) {
    // For example, 2500 ms gives 2 seconds and 500000 microseconds.
    const timeval limit{timeoutMilliseconds / 1000,
                        static_cast<suseconds_t>(timeoutMilliseconds % 1000) * 1000};
    return setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit)) == 0;
}

// No SIGPIPE when the other side has gone.
bool WriteAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count =
            send(fd, bytes.data() + written, bytes.size() - written, MSG_NOSIGNAL);
        // Stops the write on a zero return or an error, such as the send timeout running out.
        if (count <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A path without a slash puts the private folder in the current folder.
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

bool BindInPlace(int fd, const std::string& path) {
    // mkdtemp fills in the six X's and makes the folder with mode 0700, which keeps others out
    // before the socket exists.
    std::string privateFolder = FolderOf(path) + "/.quenmark-XXXXXX";
    if (mkdtemp(privateFolder.data()) == nullptr) {
        return false;
    }
    const std::string bound = privateFolder + "/s";
    const bool placed = Bind(fd, bound) && chmod(bound.c_str(), S_IRUSR | S_IWUSR) == 0 &&
                        rename(bound.c_str(), path.c_str()) == 0;
    if (!placed) {
        unlink(bound.c_str());
    }
    // The folder is removed in either case; after a successful rename it is empty.
    rmdir(privateFolder.c_str());
    return placed;
}

}  // namespace

int ListenPrivately(const std::string& path) {
    if (!AddressOf(path)) {
        return -1;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return -1;
    }
    if (!BindInPlace(fd, path) || listen(fd, SOMAXCONN) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool SendAndClose(const std::string& path, const std::string& bytes, int timeoutMilliseconds) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const bool sent =
        LimitWaits(fd, timeoutMilliseconds) && Connect(fd, path) && WriteAll(fd, bytes);
    close(fd);
    return sent;
}

}  // namespace ardvane
