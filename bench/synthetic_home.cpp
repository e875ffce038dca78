/*
 * Builds a large fake home folder on disk and counts every folder, file and link it creates into
 * SyntheticHome's entries_. Maker does all the creating and counting through a reference to that
 * counter. Free functions such as Windows, WinePrefix, ProtonPrefix, Steam and DosBox describe
 * layouts purely as calls on one Maker. The constructor lays out five Wine prefixes, then the
 * game's and other games' savegames, then Steam and DOSBox, and finally syncs the file system.
 * Most files are empty. Only savegames get contents, and each gets a modification time one minute
 * after the one before.
 */
#include "bench/synthetic_home.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "bench/file_system_sync.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_savegames.h"

namespace ardvane::bench {
namespace {

using testing::SaveGameKind;

// Everything the home is made of, counted as it is made.
class Maker {
  public:
    // Holds a reference, so a Maker must not outlive the counter it was given.
    explicit Maker(std::size_t& entries) : entries_(entries) {}

    void Folder(const std::string& path) {
        // Walks up from path until it finds an existing folder, counting each missing level before
        // create_directories makes them all. For example, with only a present, a/b/c adds 2 (for b
        // and c). The counting has to happen first, because afterwards every level exists.
        for (std::filesystem::path made = path; !std::filesystem::exists(made);
             made = made.parent_path()) {
            ++entries_;
        }
        std::filesystem::create_directories(path);
    }

    // folder/STEM0.EXT ... as empty files: the walk reads none of them.
    void Files(const std::string& folder, int count, std::string_view stem, std::string_view ext) {
        Folder(folder);
        for (int k = 0; k < count; ++k) {
            const std::string path =
                folder + "/" + std::string(stem) + std::to_string(k) + "." + std::string(ext);
            // Opened only to create the file and closed at once, so each file stays empty.
            const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            if (fd < 0) {
                throw std::runtime_error("cannot make " + path);
            }
            ::close(fd);
            ++entries_;
        }
    }

    // count folders folder/STEMk, each with filesEach files.
    void FoldersOfFiles(const std::string& folder, int count, int filesEach, std::string_view stem,
                        std::string_view ext) {
        for (int k = 0; k < count; ++k) {
            // Each subfolder goes through Files, which counts it as a folder. FoldersOfFiles(x, 5,
            // 20, ...) therefore adds 5 folders and 100 files, plus any missing ancestors of x.
            Files(folder + "/" + std::string(stem) + std::to_string(k), filesEach, "f", ext);
        }
    }

    void Link(const std::string& path, const std::string& target) {
        // The target is not checked and need not exist. A relative target is resolved from the
        // link's own folder.
        std::filesystem::create_symlink(target, path);
        ++entries_;
    }

    // count savegames folder/STEMk.SAV, a minute apart, the game's own or another game's.
    void SaveGames(const std::string& folder, int count, SaveGameKind kind, std::string_view stem) {
        Folder(folder);
        for (int k = 0; k < count; ++k) {
            testing::PutSaveGameFile(folder + "/" + std::string(stem) + std::to_string(k) + ".SAV",
                                     kind, 1'700'000'000 + 60 * k);
            ++entries_;
        }
    }

  private:
    std::size_t& entries_;
};

// A program in Program Files: binaries, data in a few folders, translations.
void Program(Maker& make, const std::string& folder) {
    // 40 binaries at the top, 5 data folders of 20 files each, and 30 translation files.
    make.Files(folder, 40, "lib", "dll");
    make.FoldersOfFiles(folder + "/data", 5, 20, "set", "dat");
    make.Files(folder + "/lang", 30, "text", "mo");
}

void Windows(Maker& make, const std::string& windows) {
    make.Files(windows + "/system32", 4800, "sys", "dll");
    make.Files(windows + "/system32/drivers", 300, "drv", "sys");
    make.FoldersOfFiles(windows + "/system32/DriverStore/FileRepository", 150, 6, "pkg", "inf");
    make.Files(windows + "/system32/en-US", 400, "res", "mui");
    make.Files(windows + "/system32/wbem", 450, "wmi", "mof");
    make.Files(windows + "/syswow64", 2600, "sys", "dll");
    make.FoldersOfFiles(windows + "/winsxs", 1700, 7, "x86_microsoft.vc", "dll");
    make.Files(windows + "/winsxs/manifests", 1700, "x86_microsoft.vc", "manifest");
    make.Files(windows + "/Fonts", 250, "font", "ttf");
    make.Files(windows + "/inf", 800, "oem", "inf");
    make.FoldersOfFiles(windows + "/Installer", 120, 3, "{00000000-0000}", "msi");
    // Two framework folders, each with 600 assemblies and 40 configuration folders of 10 files
    // each.
    for (const char* framework : {"Framework", "Framework64"}) {
        const std::string net = windows + "/Microsoft.NET/" + framework + "/v4.0.30319";
        make.Files(net, 600, "System.Part", "dll");
        make.FoldersOfFiles(net, 40, 10, "Config", "xml");
    }
    make.FoldersOfFiles(windows + "/assembly/GAC_MSIL", 350, 2, "Assembly", "dll");
    make.Files(windows + "/Temp", 50, "tmp", "tmp");
    make.Files(windows + "/logs", 30, "setup", "log");
}

void Users(Maker& make, const std::string& users) {
    const std::string user = users + "/steamuser";
    make.FoldersOfFiles(user + "/AppData/Local/Microsoft/Windows/INetCache/IE", 60, 40, "cache",
                        "dat");
    make.FoldersOfFiles(user + "/AppData/Roaming", 30, 10, "Vendor", "ini");
    make.Files(user + "/Documents", 50, "note", "txt");
    make.Files(user + "/Desktop", 10, "shortcut", "lnk");
    make.Files(users + "/Public/Documents", 30, "shared", "txt");
}

// A prefix as Wine makes it, with programs installed.
void WinePrefix(Maker& make, const std::string& prefix) {
    const std::string driveC = prefix + "/drive_c";
    Windows(make, driveC + "/windows");
    // 25 programs in each of the two Program Files folders, 50 programs per prefix.
    for (const char* programs : {"/Program Files/", "/Program Files (x86)/"}) {
        for (int k = 0; k < 25; ++k) {
            Program(make, driveC + programs + "Program " + std::to_string(k));
        }
    }
    make.FoldersOfFiles(driveC + "/ProgramData/Microsoft/Windows/Start Menu/Programs", 20, 5,
                        "Group", "lnk");
    make.FoldersOfFiles(driveC + "/ProgramData/Package Cache", 80, 3, "{11111111-1111}", "msi");
    Users(make, driveC + "/users");
    make.Folder(prefix + "/dosdevices");
    // c: is relative, so it keeps pointing at this prefix's drive_c wherever the home lies.
    make.Link(prefix + "/dosdevices/c:", "../drive_c");
    // z: leads to the root, so a walk that follows links from here would leave the home.
    make.Link(prefix + "/dosdevices/z:", "/");
    make.Files(prefix, 3, "system", "reg");
}

// A prefix as Proton makes it for one game: smaller than a whole Wine installation.
void ProtonPrefix(Maker& make, const std::string& prefix) {
    const std::string driveC = prefix + "/drive_c";
    make.Files(driveC + "/windows/system32", 1200, "sys", "dll");
    make.Files(driveC + "/windows/syswow64", 1000, "sys", "dll");
    make.FoldersOfFiles(driveC + "/windows/winsxs", 60, 3, "x86_microsoft.vc", "dll");
    for (int k = 0; k < 3; ++k) {
        Program(make, driveC + "/Program Files/Program " + std::to_string(k));
    }
    make.Files(driveC + "/users/steamuser/Documents", 20, "note", "txt");
    make.Folder(prefix + "/dosdevices");
    make.Link(prefix + "/dosdevices/c:", "../drive_c");
    make.Link(prefix + "/dosdevices/z:", "/");
}

void Steam(Maker& make, const std::string& home) {
    const std::string compat = home + "/.local/share/Steam/steamapps/compatdata/";
    // Prefixes 2000000000 to 2000000029. Only the first 10 get another game's savegames, 10 each,
    // for 100 in all.
    for (int k = 0; k < 30; ++k) {
        const std::string prefix = compat + std::to_string(2'000'000'000 + k) + "/pfx";
        ProtonPrefix(make, prefix);
        if (k < 10) {
            make.SaveGames(
                prefix + "/drive_c/users/steamuser/Saved Games/Game " + std::to_string(k), 10,
                SaveGameKind::OtherGame, "slot");
        }
    }
    // This prefix was already made by ProtonPrefix, so Folder counts only the two missing levels,
    // Warcraft II BNE and save.
    make.SaveGames(compat + "2000000005/pfx/drive_c/Program Files/Warcraft II BNE/save", 15,
                   SaveGameKind::Game, "GAME");
    make.Folder(home + "/.steam");
    // A second route, through an absolute link, into the same Steam folder. A walk that follows
    // links would meet its savegames twice.
    make.Link(home + "/.steam/steam", home + "/.local/share/Steam");
}

void DosBox(Maker& make, const std::string& home) {
    make.FoldersOfFiles(home + "/dosbox", 30, 50, "GAME", "EXE");
    make.SaveGames(home + "/dosbox/WAR2", 10, SaveGameKind::Game, "CAMP");
    make.SaveGames(home + "/dosbox/GAME3", 50, SaveGameKind::OtherGame, "SAVE");
    make.Folder(home + "/.dosbox");
    // The configuration mounts ~/dosbox as drive c:, which places the WAR2 savegames inside the
    // emulated drive.
    if (!testing::WriteFile(home + "/.dosbox/dosbox-0.74-3.conf",
                            "[sdl]\nfullscreen=false\n[autoexec]\nmount c ~/dosbox\nc:\n")) {
        throw std::runtime_error("cannot write the DOSBox configuration");
    }
}

}  // namespace

SyntheticHome::SyntheticHome() {
    // Maker adds every entry made below to entries_, which Entries() returns.
    Maker make(entries_);
    const std::string& home = folder_.Path();
    const std::string prefixes = home + "/.local/share/wineprefixes/";
    WinePrefix(make, home + "/.wine");
    for (const char* name : {"gog", "apps", "office", "tools"}) {
        WinePrefix(make, prefixes + name);
    }
    // Savegames of the game: 20 here, 15 in gog, 15 in Steam and 10 in DOSBox, 60 in 4 folders,
    // matching kSaveGames and kSaveGameFolders.
    make.SaveGames(home + "/.wine/drive_c/Program Files (x86)/Warcraft II BNE/Save", 20,
                   SaveGameKind::Game, "GAME");
    make.SaveGames(prefixes + "gog/drive_c/GOG Games/Warcraft II/Save", 15, SaveGameKind::Game,
                   "SAVE");
    // Other games' savegames: 50 here, 100 in Steam and 50 in DOSBox, 200 in all, matching
    // kLookAlikes.
    make.SaveGames(prefixes + "apps/drive_c/Program Files/Other Game/saves", 50,
                   SaveGameKind::OtherGame, "slot");
    Steam(make, home);
    DosBox(make, home);
    // Written back later, the new entries would land in the middle of the measurements.
    SyncFileSystemOf(home);
}

}  // namespace ardvane::bench
