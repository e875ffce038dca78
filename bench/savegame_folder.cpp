/*
 * Makes a temporary folder with mkdtemp and fills it with generated savegames. Each savegame gets
 * a size drawn from a fixed-seed generator, its bytes, and a chosen modification time. The
 * destructor removes the folder with everything in it.
 */
#include "bench/savegame_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <vector>

namespace ardvane::bench {
namespace {

constexpr std::size_t FieldsEnd = 570;
constexpr std::time_t FirstTime = 1'600'000'000;
constexpr std::time_t TimeStep = 600;
constexpr std::mt19937::result_type SizeSeed = 20240611;

void PutValue(std::vector<char>& bytes, std::size_t offset, std::uint16_t value) {
    // Little-endian: 0x1234 goes in as 0x34, then 0x12.
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

std::vector<char> SaveGameBytes(int number, std::size_t size) {
    // The buffer is at least FieldsEnd long, so the field writes below stay in bounds. The resize
    // then cuts it back to size, so a 300-byte savegame keeps its name but loses all three fields.
    std::vector<char> bytes(std::max(size, FieldsEnd));
    const int nameLength = std::snprintf(bytes.data(), 32, "Scenario number %d", number);
    bytes[static_cast<std::size_t>(nameLength)] = 26;
    // The cast wraps above 65535: savegame 9999 gets 69993 - 65536 = 4457 here.
    PutValue(bytes, 504, static_cast<std::uint16_t>(number * 7));
    PutValue(bytes, 440, static_cast<std::uint16_t>(number * 11));
    PutValue(bytes, 568, static_cast<std::uint16_t>(number * 13));
    bytes.resize(size);
    return bytes;
}

void WriteSaveGame(const std::string& path, const std::vector<char>& bytes, std::time_t modified) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool written =
        fd >= 0 && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // The access time is left as it is; the modification time is set to modified seconds.
    const timespec times[2] = {{0, UTIME_OMIT}, {modified, 0}};
    const bool timed = fd >= 0 && futimens(fd, times) == 0;
    if (fd >= 0) {
        close(fd);
    }
    if (!written || !timed) {
        throw std::runtime_error("cannot write the savegame " + path);
    }
}

}  // namespace

SaveGameFolder::SaveGameFolder(const FolderShape& shape) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ardvane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    folder_ = pattern + "/";
    std::mt19937 random(SizeSeed);
    for (int number = 1; number <= shape.count; ++number) {
        // The range is inclusive, so largest must not be below smallest; with both at 600, every
        // size is 600.
        const std::size_t size = shape.smallest + random() % (shape.largest - shape.smallest + 1);
        char name[32];
        std::snprintf(name, sizeof name, "GAME%04d.SAV", number);
        // Savegames whose numbers differ by a multiple of distinctTimes share a time: with 50,
        // savegames 1 and 51 both get FirstTime + 600.
        WriteSaveGame(folder_ + name, SaveGameBytes(number, size),
                      FirstTime + (number % shape.distinctTimes) * TimeStep);
    }
}

SaveGameFolder::~SaveGameFolder() {
    std::filesystem::remove_all(folder_);
}

}  // namespace ardvane::bench
