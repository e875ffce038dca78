#pragma once

#include <sys/stat.h>

#include <cstdint>

namespace ardvane {

// Tells one version of a savegame file from another: a write by another program changes the
// size or the modification time, a replacement the inode.
struct FileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedSeconds = 0;
    std::int64_t ModifiedNanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& status);

}  // namespace ardvane
