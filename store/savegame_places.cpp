#include "store/savegame_places.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "store/dir_stream.h"
#include "store/dosbox_mounts.h"
#include "store/heroic_game_config.h"
#include "store/joined_path.h"
#include "store/lutris_game_config.h"
#include "store/regular_file.h"
#include "store/steam_library_folders.h"

namespace ardvane {
namespace {

// A launcher's configuration file is small; anything larger is read only this far.
constexpr std::size_t kConfigLimit = std::size_t{1024} * 1024;

constexpr std::array<std::string_view, 4> kSteamRoots{
    ".local/share/Steam", ".steam/steam", ".steam/debian-installation",
    ".var/app/com.valvesoftware.Steam/.local/share/Steam"};
constexpr std::array<std::string_view, 2> kSteamLibraryLists{"steamapps/libraryfolders.vdf",
                                                             "config/libraryfolders.vdf"};
constexpr std::array<std::string_view, 4> kDosFolders{"dosbox", "DOSBox", "dos", "DOS"};

using PathsInText = std::function<std::vector<std::string>(std::string_view)>;

// A folder as the system knows it, whatever path leads to it.
struct FolderIdentity {
    dev_t Device;
    ino_t Inode;

    bool operator==(const FolderIdentity&) const = default;
};

// The folder at path, links followed; nothing when path names no folder.
std::optional<FolderIdentity> FolderAt(const std::string& path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        return std::nullopt;
    }
    return FolderIdentity{status.st_dev, status.st_ino};
}

// The names in folder, without "." and "..", sorted so that places come in the same order
// every time.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    const DirStream dir(::opendir(folder.c_str()));
    if (!dir) {
        return names;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") {
            names.emplace_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

// An absolute path as it is, "~" and "~/..." in home; "" for anything else.
std::string InHome(const std::string& path, const std::string& home) {
    if (path.starts_with('/')) {
        return path;
    }
    if (path == "~" || path.starts_with("~/")) {
        return home + path.substr(1);
    }
    return "";
}

class PlaceList {
  public:
    explicit PlaceList(std::string home) : home_(std::move(home)) {}

    // home/relative when it is a folder.
    void AddInHome(std::string_view relative) { Add(JoinedPath(home_, relative)); }

    // path when it is a folder that is no place yet by any path.
    void Add(const std::string& path) {
        const auto folder = FolderAt(path);
        if (folder && std::ranges::find(identities_, *folder) == identities_.end()) {
            identities_.push_back(*folder);
            places_.push_back(path);
        }
    }

    // folder/NAME + below for every NAME in folder ("" below: the subfolder itself).
    void AddEachIn(const std::string& folder, std::string_view below) {
        for (const std::string& name : NamesIn(folder)) {
            Add(JoinedPath(folder, name) += below);
        }
    }

    // The paths that pathsIn finds in the files of home/relative whose names end in suffix.
    void AddNamedInFiles(std::string_view relative, std::string_view suffix,
                         const PathsInText& pathsIn) {
        const std::string folder = JoinedPath(home_, relative);
        for (const std::string& name : NamesIn(folder)) {
            if (!name.ends_with(suffix)) {
                continue;
            }
            const auto text =
                ReadRegularFile(JoinedPath(folder, name), kConfigLimit, Links::Follow);
            for (const std::string& path : text ? pathsIn(*text) : std::vector<std::string>{}) {
                Add(InHome(path, home_));
            }
        }
    }

    // Each Steam root's compatibility prefixes, and those of the library folders it lists.
    void AddSteamPrefixes() {
        std::vector<std::string> libraries;
        for (const std::string_view root : kSteamRoots) {
            const std::string rootPath = JoinedPath(home_, root);
            libraries.push_back(rootPath);
            for (const std::string_view list : kSteamLibraryLists) {
                const auto text =
                    ReadRegularFile(JoinedPath(rootPath, list), kConfigLimit, Links::Follow);
                for (const std::string& library :
                     text ? SteamLibraryFolders(*text) : std::vector<std::string>{}) {
                    libraries.push_back(InHome(library, home_));
                }
            }
        }
        for (const std::string& library : libraries) {
            if (!library.empty()) {
                AddEachIn(JoinedPath(library, "steamapps/compatdata"), "/pfx");
            }
        }
    }

    const std::string& Home() const { return home_; }
    std::vector<std::string> Places() && { return std::move(places_); }

  private:
    std::string home_;
    std::vector<std::string> places_;
    std::vector<FolderIdentity> identities_;
};

}  // namespace

std::vector<std::string> SaveGamePlaces(const std::string& home) {
    if (!home.starts_with('/')) {
        return {};
    }
    PlaceList places(home.size() > 1 && home.back() == '/' ? home.substr(0, home.size() - 1)
                                                           : home);
    places.AddInHome(".wine");
    places.AddEachIn(JoinedPath(places.Home(), ".local/share/wineprefixes"), "");
    places.AddInHome("Games");
    places.AddNamedInFiles(".config/lutris/games", ".yml", LutrisGamePaths);
    places.AddNamedInFiles(".local/share/lutris/games", ".yml", LutrisGamePaths);
    places.AddNamedInFiles(".config/heroic/GamesConfig", ".json", HeroicWinePrefixes);
    places.AddSteamPrefixes();
    places.AddNamedInFiles(".dosbox", ".conf", DosBoxMountedFolders);
    places.AddNamedInFiles(".config/dosbox", ".conf", DosBoxMountedFolders);
    for (const std::string_view folder : kDosFolders) {
        places.AddInHome(folder);
    }
    return std::move(places).Places();
}

}  // namespace ardvane
