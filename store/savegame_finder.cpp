#include "store/savegame_finder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "store/dir_stream.h"
#include "store/folder_identity_set.h"
#include "store/savegame_recognition.h"

namespace ardvane {
namespace {

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC;
// How many entries of one folder go by between two looks at the clock and the stop flag.
constexpr unsigned EntriesBetweenChecks = 1024;

bool IsDotEntry(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The entry's type as the folder tells it; asked of the system only where the folder does not
// know, never following a link.
unsigned char TypeOf(int folderDescriptor, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) {
        return entry.d_type;
    }
    struct stat status {};
    if (::fstatat(folderDescriptor, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return DT_UNKNOWN;
    }
    if (S_ISDIR(status.st_mode)) {
        return DT_DIR;
    }
    return S_ISREG(status.st_mode) ? DT_REG : DT_UNKNOWN;
}

// The recognised savegames of one folder as they come by.
struct FolderCount {
    int saveGames = 0;
    TimeStamp newest;

    void Add(const RecognisedSaveGame& saveGame) {
        newest = saveGames == 0 ? saveGame.Modified : std::max(newest, saveGame.Modified);
        ++saveGames;
    }
};

class FolderWalk {
  public:
    FolderWalk(const SearchLimits& limits, EntryOpener& opener)
        : limits_(limits), opener_(opener), start_(std::chrono::steady_clock::now()) {}

    void WalkPlace(const std::string& place) {
        if (place.empty() || IsStopped()) {
            return;
        }
        // The place itself may be reached through a link, as a folder named by the user is.
        const int descriptor = opener_.Open(AT_FDCWD, place.c_str(), FolderFlags);
        if (descriptor >= 0) {
            path_ = place.back() == '/' ? place : place + '/';
            WalkFolder(descriptor, 0);
        }
    }

    SaveGameSearch Result() && {
        std::ranges::sort(found_, [](const SaveGameFolder& a, const SaveGameFolder& b) {
            return a.Newest != b.Newest ? a.Newest > b.Newest : a.Path < b.Path;
        });
        return {std::move(found_), !stopped_};
    }

  private:
    // Takes over descriptor, a folder depth folders below the place, whose path is path_.
    void WalkFolder(int descriptor, int depth) {
        struct stat status {};
        if (::fstat(descriptor, &status) != 0 || !visited_.Insert(status.st_dev, status.st_ino)) {
            ::close(descriptor);
            return;
        }
        const DirStream folder(::fdopendir(descriptor));
        if (!folder) {
            ::close(descriptor);
            return;
        }
        const FolderCount count = WalkEntries(folder.get(), depth);
        if (count.saveGames > 0) {
            found_.push_back({path_, count.saveGames, count.newest});
        }
    }

    FolderCount WalkEntries(DIR* folder, int depth) {
        FolderCount count;
        const int descriptor = ::dirfd(folder);
        unsigned seen = 0;
        while (const dirent* entry = stopped_ ? nullptr : ::readdir(folder)) {
            if (++seen % EntriesBetweenChecks == 0 && IsStopped()) {
                break;
            }
            if (IsDotEntry(entry->d_name)) {
                continue;
            }
            const unsigned char type = TypeOf(descriptor, *entry);
            if (type == DT_DIR && depth < SearchDepth) {
                WalkSubfolder(descriptor, entry->d_name, depth + 1);
            } else if (type == DT_REG) {
                if (const auto saveGame = RecogniseSaveGameAt(descriptor, entry->d_name, opener_)) {
                    count.Add(*saveGame);
                }
            }
        }
        return count;
    }

    void WalkSubfolder(int parentDescriptor, const char* name, int depth) {
        if (IsStopped()) {
            return;
        }
        const int descriptor = opener_.Open(parentDescriptor, name, FolderFlags | O_NOFOLLOW);
        if (descriptor < 0) {
            return;
        }
        const std::size_t parentLength = path_.size();
        path_.append(name).push_back('/');
        WalkFolder(descriptor, depth);
        path_.resize(parentLength);
    }

    bool IsStopped() {
        if (!stopped_) {
            stopped_ =
                (limits_.Stop != nullptr && limits_.Stop->load(std::memory_order_relaxed)) ||
                (limits_.Budget && std::chrono::steady_clock::now() - start_ >= *limits_.Budget);
        }
        return stopped_;
    }

    const SearchLimits& limits_;
    EntryOpener& opener_;
    const std::chrono::steady_clock::time_point start_;
    FolderIdentitySet visited_;
    std::vector<SaveGameFolder> found_;
    // The folder being walked, ending in '/'; one buffer for the whole walk.
    std::string path_;
    bool stopped_ = false;
};

}  // namespace

SaveGameSearch FindSaveGameFolders(const std::vector<std::string>& places,
                                   const SearchLimits& limits, EntryOpener& opener) {
    FolderWalk walk(limits, opener);
    for (const std::string& place : places) {
        walk.WalkPlace(place);
    }
    return std::move(walk).Result();
}

}  // namespace ardvane
