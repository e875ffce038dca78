/*
 * Reads an INI file in fixed-size blocks from a descriptor opened with links followed. Each block
 * is passed to a callback, and a leading UTF-8 byte order mark is removed from the first block.
 */
#include "store/ini_scanner.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "store/regular_file.h"

namespace ardvane {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool FeedIniFile(const std::string& path, const std::function<bool(std::string_view)>& feed) {
    const int descriptor = OpenRegularFile(path, O_RDONLY, Links::Follow);
    if (descriptor < 0) {
        return false;
    }
    std::array<char, kFileBlockSize> block;
    bool firstBlock = true;
    for (;;) {
        const ssize_t count = ::read(descriptor, block.data(), block.size());
        // A read cut short by a signal is retried. Any other error, or the end of the file, stops
        // reading, yet the function still returns true because the file was opened.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        std::string_view bytes(block.data(), static_cast<std::size_t>(count));
        if (firstBlock && bytes.starts_with(kUtf8ByteOrderMark)) {
            bytes.remove_prefix(kUtf8ByteOrderMark.size());
        }
        firstBlock = false;
        if (!feed(bytes)) {
            break;
        }
    }
    ::close(descriptor);
    return true;
}

}  // namespace ardvane
