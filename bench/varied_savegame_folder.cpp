#include "bench/varied_savegame_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace ardvane::bench {
namespace {

constexpr std::size_t SmallestSize = 600;
constexpr std::size_t LargestSize = 64 * 1024;
constexpr std::time_t FirstTime = 1'600'000'000;
// Even seconds: the two-second stamp that Save sets back is then the time the file had, so the
// raw loop and the store leave every file with the same time and neither finds it changed.
constexpr std::time_t TimeStep = 8;
// Every tenth savegame shares the time of the one before.
constexpr int SharedTimeEvery = 10;

// Spread over the whole range by a multiplicative hash of the number.
std::size_t SizeOf(int number) {
    const std::uint64_t spread = static_cast<std::uint64_t>(number) * 2'654'435'761u;
    return SmallestSize + spread % (LargestSize - SmallestSize + 1);
}

std::time_t TimeOf(int number) {
    const int step = number % SharedTimeEvery == 0 ? number - 1 : number;
    return FirstTime + step * TimeStep;
}

void PutValue(std::string& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

std::string SaveGameBytes(int number) {
    std::string bytes(SizeOf(number), '\0');
    for (std::size_t k = SmallestSize; k < bytes.size(); ++k) {
        bytes[k] = static_cast<char>(k * 31 + number);
    }
    const int nameLength = std::snprintf(bytes.data(), 32, "Scenario number %d", number);
    bytes[nameLength] = 26;
    PutValue(bytes, 504, static_cast<std::uint16_t>(number * 7));
    PutValue(bytes, 440, static_cast<std::uint16_t>(number * 11));
    PutValue(bytes, 568, static_cast<std::uint16_t>(number * 13));
    return bytes;
}

void WriteSaveGame(const std::string& path, int number) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::string bytes = SaveGameBytes(number);
    const bool written =
        fd >= 0 && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    const timespec times[2] = {{0, UTIME_OMIT}, {TimeOf(number), 0}};
    const bool timed = fd >= 0 && futimens(fd, times) == 0;
    if (fd >= 0) {
        close(fd);
    }
    if (!written || !timed) {
        throw std::runtime_error("cannot write the savegame " + path);
    }
}

}  // namespace

VariedSaveGameFolder::VariedSaveGameFolder(int count) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ardvane-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    folder_ = pattern + "/";
    for (int number = 1; number <= count; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "GAME%04d.SAV", number);
        WriteSaveGame(folder_ + name, number);
    }
}

VariedSaveGameFolder::~VariedSaveGameFolder() {
    std::filesystem::remove_all(folder_);
}

}  // namespace ardvane::bench
