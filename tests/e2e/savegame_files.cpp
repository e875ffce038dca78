/*
 * Builds and inspects savegame files for the end-to-end tests. SaveGameBytes lays out a savegame
 * in memory, ValueAt reads a value back from such bytes, and the remaining helpers move bytes and
 * modification times to and from disk. Values are 16-bit little-endian throughout, so PutValue and
 * ValueAt mirror each other.
 */
#include "tests/e2e/savegame_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

namespace ardvane::testing {
namespace {

constexpr char kTerminator = 26;
constexpr std::size_t kNameFieldWidth = 31;

void PutValue(std::string& bytes, std::size_t offset, std::uint16_t value) {
    // Low byte first: 40000 (0x9C40) puts 0x40 here and 0x9C in the next byte.
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

}  // namespace

std::string SaveGameBytes(const SaveGameFields& fields) {
    std::string bytes(kSaveGameSize, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Each byte gets 1 to 251, never zero, so a stray zero stands out; byte 0 gets 8, byte 1
        // gets 139.
        bytes[i] = static_cast<char>((i * 131 + 7) % 251 + 1);
    }
    std::fill_n(bytes.begin(), kNameFieldWidth, '\0');
    bytes.replace(0, fields.name.size(), fields.name);
    // The terminator sits right after the name, and the zeros cleared above follow it.
    bytes[fields.name.size()] = kTerminator;
    PutValue(bytes, kGoldOffset, fields.gold);
    PutValue(bytes, kLumberOffset, fields.lumber);
    PutValue(bytes, kOilOffset, fields.oil);
    return bytes;
}

std::uint16_t ValueAt(const std::string& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(offset)) |
                                      static_cast<unsigned char>(bytes.at(offset + 1)) << 8);
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

void SetModificationTime(const std::string& path, std::time_t when) {
    // UTIME_OMIT keeps the access time, so only the modification time changes.
    const timespec times[2] = {{0, UTIME_OMIT}, {when, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::time_t ModificationTime(const std::string& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_mtime;
}

}  // namespace ardvane::testing
