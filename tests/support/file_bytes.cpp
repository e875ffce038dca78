/*
 * Implements the file helpers with standard streams and POSIX calls. The timed WriteFile writes
 * first and sets the time only after the write succeeds.
 */
#include "tests/support/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace ardvane::testing {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // When the file cannot be opened, both iterators are at end and the result is empty.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check lets a failure while flushing the final bytes show up in fail().
    out.close();
    return !out.fail();
}

bool SetModificationTime(const std::string& path, std::time_t when) {
    // UTIME_OMIT in the first entry leaves the access time alone, and the second entry sets the
    // modification time to whole seconds.
    const timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
    return utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

std::time_t ModificationTime(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mtime : 0;
}

bool WriteFile(const std::string& path, std::string_view bytes, std::time_t modified) {
    return WriteFile(path, bytes) && SetModificationTime(path, modified);
}

}  // namespace ardvane::testing
