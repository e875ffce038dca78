#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace ardvane {

enum class Links { Follow, Refuse };

// How much of a file one read or copy step moves.
inline constexpr std::size_t kFileBlockSize = std::size_t{64} * 1024;

// Opens path only when it is a regular file, so a FIFO, a device or a folder can never block
// or feed the caller endlessly. accessMode is O_RDONLY or O_RDWR. -1 when it cannot be opened
// or is no regular file.
int OpenRegularFile(const std::string& path, int accessMode, Links links);

// The same for a path taken from the folder open as folderDescriptor.
int OpenRegularFileAt(int folderDescriptor, const std::string& path, int accessMode, Links links);

// The first bytes of the regular file at path, up to limit; a link is followed only when links
// says so. Nothing when it cannot be opened or read.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit,
                                           Links links = Links::Refuse);

}  // namespace ardvane
