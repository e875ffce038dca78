#include "store/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "store/interrupted_calls.h"

namespace ardvane {

int OpenRegularFile(const std::string& path, int accessMode, Links links) {
    return OpenRegularFileAt(AT_FDCWD, path, accessMode, links);
}

// O_NONBLOCK keeps a FIFO from blocking the open; fstat then turns away everything that is not
// a regular file (a folder opens for reading, a FIFO in any mode).
int OpenRegularFileAt(int folderDescriptor, const std::string& path, int accessMode, Links links) {
    const int flags =
        accessMode | O_NONBLOCK | O_CLOEXEC | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int descriptor =
        RetryIfInterrupted([&] { return ::openat(folderDescriptor, path.c_str(), flags); });
    if (descriptor < 0) {
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit,
                                           Links links) {
    const int descriptor = OpenRegularFile(path, O_RDONLY, links);
    if (descriptor < 0) {
        return std::nullopt;
    }
    std::string bytes;
    // Room for the whole file at once: pruning reads manifests of thousands of savegames, and
    // growing the text block by block costs more than reading it.
    struct stat status {};
    if (::fstat(descriptor, &status) == 0) {
        bytes.reserve(
            std::min(limit, static_cast<std::size_t>(std::max<off_t>(status.st_size, 0))));
    }
    std::array<char, kFileBlockSize> block;
    ssize_t count = 0;
    while (bytes.size() < limit) {
        count = ::read(descriptor, block.data(), std::min(block.size(), limit - bytes.size()));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    if (count < 0) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace ardvane
