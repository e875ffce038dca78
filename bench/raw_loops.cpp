/*
 * Gives bare system-call versions of opening and saving a folder, for comparison with the store.
 * ListFolder gives both readers the names and modification seconds of the *.SAV entries.
 * RawOpenFolder then reads the name block and each value with separate preads, while
 * FloorOpenFolder uses one pread of kFieldsEnd bytes. RawSaveFolder writes the same fields back
 * and sets the modification time back.
 */
#include "bench/raw_loops.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>

#include "store/dir_stream.h"

namespace ardvane::bench {
namespace {

// The byte offsets of gold, lumber and oil, in the order used when reading and writing. Each value
// is two bytes, low byte first.
constexpr std::array<off_t, 3> kValueOffsets = {504, 440, 568};
constexpr std::size_t kNameBlockRead = 100;
constexpr std::size_t kNameBlockWritten = 33;
// The scenario is kept as 31 bytes. 33 are written back from a zeroed block, so at least the last
// two written bytes are zeros.
constexpr std::size_t kNameLength = 31;
// From the name's first byte to oil's second: every field of the default layout.
constexpr std::size_t kFieldsEnd = 570;

bool IsSaveGameName(std::string_view name) {
    // Only the last four characters are checked, case-insensitively: "game.sav", "GAME.SaV" and a
    // bare ".SAV" all pass, and anything shorter than four fails.
    if (name.size() < 4) {
        return false;
    }
    const std::string_view suffix = name.substr(name.size() - 4);
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    return suffix[0] == '.' && upper(suffix[1]) == 'S' && upper(suffix[2]) == 'A' &&
           upper(suffix[3]) == 'V';
}

std::vector<RawSaveGame> ListFolder(DIR* dir) {
    std::vector<RawSaveGame> saveGames;
    while (const dirent* entry = readdir(dir)) {
        struct stat status;
        if (IsSaveGameName(entry->d_name) &&
            fstatat(dirfd(dir), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            RawSaveGame& saveGame = saveGames.emplace_back();
            saveGame.name = entry->d_name;
            saveGame.modified = status.st_mtim.tv_sec;
        }
    }
    return saveGames;
}

std::uint16_t ReadValue(int fd, off_t offset) {
    std::array<unsigned char, 2> bytes{};
    pread(fd, bytes.data(), bytes.size(), offset);
    // The low byte comes first: bytes 0x34 and 0x12 give 0x1234. A short pread leaves the zeros
    // from the initialiser.
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

void ReadFields(const std::string& folder, RawSaveGame& saveGame) {
    const int fd = open((folder + saveGame.name).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    std::array<char, kNameBlockRead> name;
    const ssize_t nameLength = pread(fd, name.data(), name.size(), 0);
    // A read of at least one byte keeps 31 bytes; an empty file or a failed read leaves the
    // scenario empty.
    saveGame.scenario.assign(name.data(), nameLength > 0 ? kNameLength : 0);
    saveGame.gold = ReadValue(fd, kValueOffsets[0]);
    saveGame.lumber = ReadValue(fd, kValueOffsets[1]);
    saveGame.oil = ReadValue(fd, kValueOffsets[2]);
    close(fd);
}

std::uint16_t ValueAt(const std::array<char, kFieldsEnd>& bytes, off_t offset) {
    const auto byte = [&](off_t at) { return static_cast<unsigned char>(bytes[at]); };
    return static_cast<std::uint16_t>(byte(offset) | byte(offset + 1) << 8);
}

void ReadFieldsInOneGo(int folderFd, RawSaveGame& saveGame) {
    const int fd =
        openat(folderFd, saveGame.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat status;
    std::array<char, kFieldsEnd> bytes{};
    // When any check fails, the savegame keeps an empty scenario and zero values.
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
        pread(fd, bytes.data(), bytes.size(), 0) > 0) {
        saveGame.scenario.assign(bytes.data(), kNameLength);
        saveGame.gold = ValueAt(bytes, kValueOffsets[0]);
        saveGame.lumber = ValueAt(bytes, kValueOffsets[1]);
        saveGame.oil = ValueAt(bytes, kValueOffsets[2]);
    }
    close(fd);
}

void WriteValue(int fd, off_t offset, std::uint16_t value) {
    const std::array<unsigned char, 2> bytes = {static_cast<unsigned char>(value & 0xFF),
                                                static_cast<unsigned char>(value >> 8)};
    pwrite(fd, bytes.data(), bytes.size(), offset);
}

void WriteFields(const std::string& path, const RawSaveGame& saveGame) {
    struct stat status;
    // Only success matters here: a path that has vanished or cannot be stated is skipped before it
    // is opened.
    if (fstatat(AT_FDCWD, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return;
    }
    const int fd = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    std::array<char, kNameBlockWritten> name{};
    saveGame.scenario.copy(name.data(), name.size() - 2);
    pwrite(fd, name.data(), name.size(), 0);
    WriteValue(fd, kValueOffsets[0], saveGame.gold);
    WriteValue(fd, kValueOffsets[1], saveGame.lumber);
    WriteValue(fd, kValueOffsets[2], saveGame.oil);
    // UTIME_OMIT leaves the access time unchanged, while the modification time is set back to the
    // listed seconds, so a written savegame does not look newer.
    const timespec times[2] = {{0, UTIME_OMIT}, {saveGame.modified, 0}};
    futimens(fd, times);
    close(fd);
}

}  // namespace

std::vector<RawSaveGame> RawOpenFolder(const std::string& folder) {
    const DirStream dir(opendir(folder.c_str()));
    if (!dir) {
        return {};
    }
    std::vector<RawSaveGame> saveGames = ListFolder(dir.get());
    for (RawSaveGame& saveGame : saveGames) {
        ReadFields(folder, saveGame);
    }
    return saveGames;
}

std::vector<RawSaveGame> FloorOpenFolder(const std::string& folder) {
    const DirStream dir(opendir(folder.c_str()));
    if (!dir) {
        return {};
    }
    std::vector<RawSaveGame> saveGames = ListFolder(dir.get());
    for (RawSaveGame& saveGame : saveGames) {
        ReadFieldsInOneGo(dirfd(dir.get()), saveGame);
    }
    return saveGames;
}

void RawSaveFolder(const std::string& folder, const std::vector<RawSaveGame>& saveGames) {
    for (const RawSaveGame& saveGame : saveGames) {
        WriteFields(folder + saveGame.name, saveGame);
    }
}

}  // namespace ardvane::bench
