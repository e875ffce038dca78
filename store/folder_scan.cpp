#include "store/folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "store/ascii_case.h"
#include "store/dir_stream.h"
#include "store/dos_time.h"
#include "store/newest_first_order.h"

namespace ardvane {
namespace {

// Name, time, flag, sort key, gold, lumber, oil.
constexpr int kCellsPerEntry = 7;
// Enough for a typical folder without regrowing; larger folders double from here.
constexpr std::size_t kInitialRoom = 256;

struct FoundSaveGames {
    std::vector<SaveGameEntry> entries;
    std::vector<std::uint32_t> sortKeys;
};

SaveGameEntry EntryOf(const char* name, const struct stat& status) {
    return {.FileName = name,
            .FileTime = DosTimeFromUnix(status.st_mtim.tv_sec),
            .Identity = IdentityOf(status)};
}

void Take(FoundSaveGames& found, const char* name, const struct stat& status,
          CellAllocator& allocator) {
    for (int cell = 0; cell < kCellsPerEntry; ++cell) {
        allocator.Allocate();
    }
    found.entries.push_back(EntryOf(name, status));
    found.sortKeys.push_back(found.entries.back().FileTime);
}

// Every matching entry in the order the folder delivers them, up to kMaxSaveGames. An entry
// that vanishes before its time is read is left out; so is everything of a folder that
// cannot be opened.
FoundSaveGames FindSaveGames(const std::string& folder, CellAllocator& allocator) {
    FoundSaveGames found;
    const DirStream dir(opendir(folder.c_str()));
    if (!dir) {
        return found;
    }
    found.entries.reserve(kInitialRoom);
    found.sortKeys.reserve(kInitialRoom);
    const int folderFd = dirfd(dir.get());
    while (found.entries.size() < static_cast<std::size_t>(kMaxSaveGames)) {
        const dirent* item = readdir(dir.get());
        if (item == nullptr) {
            break;
        }
        struct stat status;
        if (IsSaveGameName(item->d_name) &&
            fstatat(folderFd, item->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
            Take(found, item->d_name, status, allocator);
        }
    }
    return found;
}

std::vector<SaveGameEntry> NewestFirst(FoundSaveGames found) {
    std::vector<SaveGameEntry> sorted;
    sorted.reserve(found.entries.size());
    for (const int index : NewestFirstOrder(found.sortKeys)) {
        sorted.push_back(std::move(found.entries[static_cast<std::size_t>(index)]));
    }
    return sorted;
}

}  // namespace

// "*.SAV" with the letter case ignored: the name ends in ".sav" in any case.
bool IsSaveGameName(std::string_view name) {
    return EndsWithIgnoringAsciiCase(name, ".sav");
}

std::optional<SaveGameEntry> ScanSaveGame(const std::string& folder, const std::string& fileName) {
    struct stat status;
    if (!IsSaveGameName(fileName) ||
        fstatat(AT_FDCWD, (folder + fileName).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return EntryOf(fileName.c_str(), status);
}

ScanOutcome ScanFolder(SaveGameList& list, const std::string& folder, CellAllocator& allocator) {
    try {
        list.Entries() = NewestFirst(FindSaveGames(folder, allocator));
        return ScanOutcome::Listed;
    } catch (const std::bad_alloc&) {
        std::vector<SaveGameEntry>().swap(list.Entries());
        return ScanOutcome::OutOfMemory;
    }
}

ScanOutcome ScanFolder(SaveGameList& list, const std::string& folder) {
    CellAllocator allocator;
    return ScanFolder(list, folder, allocator);
}

}  // namespace ardvane
