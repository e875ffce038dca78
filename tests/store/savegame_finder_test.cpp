/*
 * Tests SaveGamePlaces, which lists the folders under a home that are worth searching, and
 * FindSaveGameFolders, which walks those places and reports the folders holding savegames. A
 * FakeHome builds each case's tree; in paths, "~/" stands for the home and "@/" for a folder
 * outside it. A RefusingOpener takes the system's place for opening entries, so that unreadable
 * entries can be acted out. The table cases check which folders are found and with what counts.
 * Other tests check the order of places, the order of results, that a place named through a link
 * is walked, and how a stopped search reports itself.
 */
#include "store/savegame_finder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "store/savegame_places.h"
#include "tests/support/fake_home.h"
#include "tests/support/table_row.h"

namespace ardvane {
namespace {

using ::testing::ElementsAre;
using testing::FakeHome;
using ::testing::IsEmpty;
using testing::SaveGameKind;
using ::testing::UnorderedElementsAreArray;

// The system's opens, except that a folder or file of a name in refused cannot be opened, as
// one without read permission could not (the tests run as root, which reads everything).
class RefusingOpener : public EntryOpener {
  public:
    // Names are matched against the bare entry name passed to Open, so "locked" refuses every
    // entry of that name at any depth.
    explicit RefusingOpener(std::set<std::string> refused) : refused_(std::move(refused)) {}
    // Every attempt is counted, refused ones included; any other name is passed unchanged to
    // SystemEntryOpener.
    int Open(int folderDescriptor, const char* name, int flags) override {
        ++opens;
        if (refused_.contains(name)) {
            return -1;
        }
        return SystemEntryOpener().Open(folderDescriptor, name, flags);
    }
    int opens = 0;

  private:
    std::set<std::string> refused_;
};

// A found folder in the test's terms: its path ("~/..." or "@/...") and how many savegames.
using Found = std::pair<std::string, int>;

// A home made up for one case, and the folders a search of its places finds.
struct HomeCase : testing::TableRow {
    // Builds the case's tree in the home before the search runs.
    std::function<void(const FakeHome&)> make;
    // Compared without regard to order; the order of results is checked apart, by
    // IsNewestFirstThenByPath.
    std::vector<Found> found;
};

// Turns each found path back into "~/" or "@/" form through home.Short, so the rows need not know
// the temporary folder.
std::vector<Found> FoundIn(const FakeHome& home, const SaveGameSearch& search) {
    std::vector<Found> found;
    for (const SaveGameFolder& folder : search.Folders) {
        found.emplace_back(home.Short(folder.Path), folder.SaveGames);
    }
    return found;
}

// Folders with a newer Newest come first; on a tie, std::string's < compares paths byte by byte.
bool IsNewestFirstThenByPath(const std::vector<SaveGameFolder>& folders) {
    return std::ranges::is_sorted(folders, [](const SaveGameFolder& a, const SaveGameFolder& b) {
        return a.Newest != b.Newest ? a.Newest > b.Newest : a.Path < b.Path;
    });
}

class FakeHomes : public ::testing::TestWithParam<HomeCase> {};

TEST_P(FakeHomes, FindTheFoldersOfTheGamesSaveGames) {
    const FakeHome home;
    GetParam().make(home);
    // The same two names are refused in every case; only WhatCannotBeReadIsPassedOver uses them.
    RefusingOpener opener({"locked", "LOCKED.SAV"});
    // With default options every case must finish, so Complete must be true.
    const SaveGameSearch search = FindSaveGameFolders(SaveGamePlaces(home.Home()), {}, opener);
    EXPECT_TRUE(search.Complete);
    EXPECT_THAT(FoundIn(home, search), UnorderedElementsAreArray(GetParam().found));
    EXPECT_TRUE(IsNewestFirstThenByPath(search.Folders));
}

// Ends in '/', so appending a file name gives a path, and it matches found folders, which also end
// in '/'.
const char* const kBne = "drive_c/Program Files/Warcraft II BNE/Save/";

// Builds a folder shaped like a Wine prefix: drive_c/windows/system32, plus dosdevices links c: to
// ../drive_c and z: to the root. Following z: would lead a walk over the whole file system; the
// expected results show that links are not followed.
void Prefix(const FakeHome& home, const std::string& prefix) {
    home.Folder(prefix + "/drive_c/windows/system32");
    home.Link(prefix + "/dosdevices/c:", "../drive_c");
    home.Link(prefix + "/dosdevices/z:", "/");
}

INSTANTIATE_TEST_SUITE_P(
    Places, FakeHomes,
    ::testing::Values(
        HomeCase{{"EmptyHome"}, [](const FakeHome&) {}, {}},
        HomeCase{{"WineDefaultPrefix"},
                 [](const FakeHome& home) {
                     // Two savegames in one folder give one entry with a count of 2.
                     Prefix(home, "~/.wine");
                     home.SaveGame("~/.wine/" + std::string(kBne) + "GAME01.SAV");
                     home.SaveGame("~/.wine/" + std::string(kBne) + "GAME02.SAV");
                 },
                 {{"~/.wine/" + std::string(kBne), 2}}},
        HomeCase{{"WinePrefixesFolder"},
                 [](const FakeHome& home) {
                     // Each prefix under wineprefixes is a place of its own.
                     Prefix(home, "~/.local/share/wineprefixes/wc2");
                     home.SaveGame(
                         "~/.local/share/wineprefixes/wc2/drive_c/GOG Games/"
                         "Warcraft II/Save/A.SAV");
                 },
                 {{"~/.local/share/wineprefixes/wc2/drive_c/GOG Games/Warcraft II/Save/", 1}}},
        HomeCase{{"GamesFolder"},
                 [](const FakeHome& home) {
                     // Savegames are found several folders below ~/Games.
                     home.SaveGame("~/Games/warcraft-ii-bne/drive_c/Warcraft II/Save/A.SAV");
                 },
                 {{"~/Games/warcraft-ii-bne/drive_c/Warcraft II/Save/", 1}}},
        HomeCase{{"LutrisPrefixAndGamePathOutsideGames"},
                 [](const FakeHome& home) {
                     // {outside} in a written text stands for the folder shown as "@/". A prefix
                     // outside the home is searched because this configuration names it.
                     home.Text("~/.config/lutris/games/warcraft-ii-1690000000.yml",
                               "game:\n  exe: x.exe\n  prefix: {outside}/lutris-wc2\n");
                     home.SaveGame("@/lutris-wc2/drive_c/W2/Save/A.SAV");
                     // A second configuration folder is read too, and a game_path starting with ~
                     // is taken to be in the home. A lowercase "save" folder still counts.
                     home.Text("~/.local/share/lutris/games/wc2.yml", "game_path: ~/apps/wc2\n");
                     home.SaveGame("~/apps/wc2/save/B.SAV");
                 },
                 {{"@/lutris-wc2/drive_c/W2/Save/", 1}, {"~/apps/wc2/save/", 1}}},
        HomeCase{{"HeroicPrefixOutsideGames"},
                 [](const FakeHome& home) {
                     // A prefix named in this JSON configuration is searched even though it lies
                     // outside the home.
                     home.Text("~/.config/heroic/GamesConfig/Wc2Bne.json",
                               R"({"Wc2Bne": {"winePrefix": "{outside}/heroic pfx"}})");
                     home.SaveGame("@/heroic pfx/drive_c/GOG Games/Warcraft II/Save/A.SAV");
                 },
                 {{"@/heroic pfx/drive_c/GOG Games/Warcraft II/Save/", 1}}},
        HomeCase{
            "SteamPrefixesAndLibraries",
            [](const FakeHome& home) {
                // The compatdata prefixes are searched under three Steam roots and under every
                // library named in libraryfolders.vdf. The ~/.steam/steam link does not add a
                // second copy of the first root. An empty prefix folder adds nothing, and
                // steamapps/common is not searched.
                const std::string compat = "/steamapps/compatdata/";
                home.SaveGame("~/.local/share/Steam" + compat + "3000000001/pfx/" + kBne + "A.SAV");
                home.SaveGame("~/.local/share/Steam" + compat + "3000000001/pfx/" + kBne + "B.SAV");
                home.Link("~/.steam/steam", "~/.local/share/Steam");
                home.SaveGame("~/.steam/debian-installation" + compat + "9/pfx/S/A.SAV");
                home.SaveGame("~/.var/app/com.valvesoftware.Steam/.local/share/Steam" + compat +
                              "7/pfx/S/A.SAV");
                home.Text("~/.local/share/Steam/steamapps/libraryfolders.vdf",
                          "\"libraryfolders\"\n{\n\t\"1\"\n\t{\n\t\t\"path\"\t\t"
                          "\"{outside}/SteamLibrary\"\n\t}\n}\n");
                home.SaveGame("@/SteamLibrary" + compat + "8/pfx/S/A.SAV");
                home.Folder("~/.local/share/Steam" + compat + "10");
                home.SaveGame("~/.local/share/Steam/steamapps/common/Game/A.SAV");
            },
            {{"~/.local/share/Steam/steamapps/compatdata/3000000001/pfx/" + std::string(kBne), 2},
             {"~/.steam/debian-installation/steamapps/compatdata/9/pfx/S/", 1},
             {"~/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/"
              "7/pfx/S/",
              1},
             {"@/SteamLibrary/steamapps/compatdata/8/pfx/S/", 1}}},
        HomeCase{{"DosBoxMountsOutsideTheUsualFolders"},
                 [](const FakeHome& home) {
                     // Mount folders from configurations in both ~/.dosbox and ~/.config/dosbox
                     // are searched, a leading ~ and a quoted path with a blank included. "mount d
                     // games" and the missing folder add nothing to the result.
                     home.Text("~/.dosbox/dosbox-0.74-3.conf",
                               "[sdl]\n[autoexec]\nmount c ~/oldgames\nc:\n");
                     home.SaveGame("~/oldgames/WAR2/GAME1.SAV");
                     home.Text("~/.config/dosbox/dosbox-staging.conf",
                               "[autoexec]\nmount C \"{outside}/dos games\"\nmount d games\n"
                               "mount e {outside}/missing\n");
                     home.SaveGame("@/dos games/WAR2/GAME1.SAV");
                 },
                 {{"~/oldgames/WAR2/", 1}, {"@/dos games/WAR2/", 1}}},
        HomeCase{
            "DosFolders",
            [](const FakeHome& home) {
                // Each of these four spellings is a place of its own, and each folder is found.
                for (const char* folder : {"~/dosbox/", "~/DOSBox/", "~/dos/", "~/DOS/"}) {
                    home.SaveGame(std::string(folder) + "WAR2/GAME1.SAV");
                }
            },
            {{"~/dosbox/WAR2/", 1}, {"~/DOSBox/WAR2/", 1}, {"~/dos/WAR2/", 1}, {"~/DOS/WAR2/", 1}}},
        HomeCase{{"OnlyTheGamesOwnSaveGamesCount"},
                 [](const FakeHome& home) {
                     // Only regular files count whose name ends in .SAV in any case and whose
                     // bytes are this game's savegame, so game.sav counts. A savegame of another
                     // game, one whose tag lacks its name end, a cut-short file, GAME.TXT, a link,
                     // a fifo and a folder named like a savegame do not. The count is therefore 1,
                     // and Decoys, holding nothing that counts, is not reported.
                     home.SaveGame("~/.wine/drive_c/Save/game.sav");
                     home.SaveGame("~/.wine/drive_c/Save/OTHER.SAV", SaveGameKind::OtherGame);
                     home.SaveGame("~/.wine/drive_c/Save/NOEND.SAV",
                                   SaveGameKind::TagWithoutNameEnd);
                     home.SaveGame("~/.wine/drive_c/Save/SHORT.SAV", SaveGameKind::CutShort);
                     home.SaveGame("~/.wine/drive_c/Save/GAME.TXT");
                     home.SaveGame("@/real/GAME.SAV");
                     home.Link("~/.wine/drive_c/Save/LINK.SAV", "@/real/GAME.SAV");
                     home.Fifo("~/.wine/drive_c/Save/PIPE.SAV");
                     home.Folder("~/.wine/drive_c/Save/DIR.SAV");
                     home.SaveGame("~/.wine/drive_c/Decoys/OTHER.SAV", SaveGameKind::OtherGame);
                     home.Fifo("~/.wine/drive_c/Decoys/PIPE.SAV");
                 },
                 {{"~/.wine/drive_c/Save/", 1}}},
        HomeCase{{"NoLinkIsWalked"},
                 [](const FakeHome& home) {
                     // Links to another folder, to the folder itself, to its parent and to an
                     // ancestor are not walked. Only the real Save folder is found, and @/cd is
                     // not.
                     Prefix(home, "~/.wine");
                     home.SaveGame("@/cd/GAME.SAV");
                     home.Link("~/.wine/dosdevices/d:", "@/cd");
                     home.Link("~/.wine/drive_c/loop", ".");
                     home.Link("~/.wine/drive_c/a/up", "..");
                     home.Link("~/.wine/drive_c/a/b", "~/.wine/drive_c/a");
                     home.SaveGame("~/.wine/drive_c/a/Save/GAME.SAV");
                 },
                 {{"~/.wine/drive_c/a/Save/", 1}}},
        HomeCase{{"EachFolderOnceWhateverLeadsThere"},
                 [](const FakeHome& home) {
                     // One folder is reached through the ~/Games walk, a Lutris prefix, a Heroic
                     // prefix ({home} stands for the home) and the ~/DOS link, yet it is reported
                     // once.
                     home.SaveGame("~/Games/wc2/Save/GAME.SAV");
                     home.Text("~/.config/lutris/games/wc2.yml", "game:\n  prefix: ~/Games/wc2\n");
                     home.Text("~/.config/heroic/GamesConfig/wc2.json",
                               R"({"wc2": {"winePrefix": "{home}/Games/wc2/Save"}})");
                     home.Link("~/DOS", "~/Games");
                 },
                 {{"~/Games/wc2/Save/", 1}}},
        HomeCase{{"WhatCannotBeReadIsPassedOver"},
                 [](const FakeHome& home) {
                     // A refused folder, a refused file, a fifo given as a configuration and a
                     // configured folder that is gone are all skipped. The search still completes,
                     // and the open folder counts 1.
                     home.SaveGame("~/.wine/drive_c/locked/Save/GAME.SAV");
                     home.SaveGame("~/.wine/drive_c/open/Save/GAME.SAV");
                     home.SaveGame("~/.wine/drive_c/open/Save/LOCKED.SAV");
                     home.Fifo("~/.config/heroic/GamesConfig/wc2.json");
                     home.Text("~/.config/lutris/games/wc2.yml", "prefix: {outside}/gone\n");
                 },
                 {{"~/.wine/drive_c/open/Save/", 1}}},
        HomeCase{{"FolderNameThatIsNoText"},
                 [](const FakeHome& home) {
                     // A folder name that is not valid UTF-8 is kept byte for byte.
                     home.SaveGame("~/.wine/drive_c/Spiele \xff\xfe/Save/GAME.SAV");
                 },
                 {{"~/.wine/drive_c/Spiele \xff\xfe/Save/", 1}}},
        HomeCase{{"TwelveFoldersDeepAndNoDeeper"},
                 [](const FakeHome& home) {
                     // A savegame in a folder twelve levels below the place is found; one thirteen
                     // levels below is not.
                     home.SaveGame("~/Games/1/2/3/4/5/6/7/8/9/10/11/12/GAME.SAV");
                     home.SaveGame("~/Games/1/2/3/4/5/6/7/8/9/10/11/12/13/GAME.SAV");
                 },
                 {{"~/Games/1/2/3/4/5/6/7/8/9/10/11/12/", 1}}},
        HomeCase{{"ConfigurationThroughALink"},
                 [](const FakeHome& home) {
                     // The configuration file itself may be a link and is still read, unlike links
                     // met during the walk.
                     home.Text("~/dotfiles/wc2.yml", "prefix: {outside}/pfx\n");
                     home.Link("~/.config/lutris/games/wc2.yml", "~/dotfiles/wc2.yml");
                     home.SaveGame("@/pfx/Save/GAME.SAV");
                 },
                 {{"@/pfx/Save/", 1}}}),
    testing::RowId());

// Every kind of place, each once, in the order they are searched.
TEST(SaveGamePlaces, ListsEachPlaceOnceInOrder) {
    // Of the ~/dosbox, ~/DOSBox, ~/dos and ~/DOS spellings, only two are made, and only those two
    // are listed.
    const FakeHome home;
    for (const char* folder :
         {"~/.wine", "~/.local/share/wineprefixes/b", "~/.local/share/wineprefixes/a", "~/Games",
          "@/lutris", "@/heroic", "~/.local/share/Steam/steamapps/compatdata/5/pfx", "@/mounted",
          "~/dosbox", "~/DOS"}) {
        home.Folder(folder);
    }
    // A plain file among the prefixes is not listed as a place.
    home.Text("~/.local/share/wineprefixes/file", "");
    home.Text("~/.config/lutris/games/a.yml", "prefix: {outside}/lutris\n");
    // Not read, since only .yml files are; @/mounted is listed once, in the place of the DOSBox
    // mounts, not after the Lutris one.
    home.Text("~/.config/lutris/games/notes.txt", "prefix: {outside}/mounted\n");
    home.Text("~/.config/heroic/GamesConfig/a.json", R"({"winePrefix":"{outside}/heroic"})");
    // The link does not make the same compatdata prefix appear twice.
    home.Link("~/.steam/steam", "~/.local/share/Steam");
    home.Text("~/.config/dosbox/a.conf", "[autoexec]\nmount c {outside}/mounted\n");
    const std::string h = home.Home();
    const std::string o = home.Outside();
    // Prefixes come out sorted by name (b was made first, a is listed first), and the kinds follow
    // in the order they are searched.
    EXPECT_THAT(SaveGamePlaces(h),
                ElementsAre(h + "/.wine", h + "/.local/share/wineprefixes/a",
                            h + "/.local/share/wineprefixes/b", h + "/Games", o + "/lutris",
                            o + "/heroic", h + "/.local/share/Steam/steamapps/compatdata/5/pfx",
                            o + "/mounted", h + "/dosbox", h + "/DOS"));
    // A trailing slash on the home changes nothing.
    EXPECT_EQ(SaveGamePlaces(h + "/"), SaveGamePlaces(h));
    // An empty or relative home gives no places at all.
    EXPECT_THAT(SaveGamePlaces(""), IsEmpty());
    EXPECT_THAT(SaveGamePlaces("relative/home"), IsEmpty());
}

TEST(FindSaveGameFolders, NewestFirstByTheNewestSaveGameThenByPathByteForByte) {
    const FakeHome home;
    // The last argument sets the file's time, which becomes the folder's Newest when it is the
    // latest there.
    home.SaveGame("~/old/OLD.SAV", SaveGameKind::Game, 1000);
    home.SaveGame("~/mixed/OLD.SAV", SaveGameKind::Game, 1000);
    home.SaveGame("~/mixed/NEW.SAV", SaveGameKind::Game, 3000);
    home.SaveGame("~/mixed/MIDDLE.SAV", SaveGameKind::Game, 2000);
    for (const char* tie : {"~/tie/a/", "~/tie/B/", "~/tie/\xc3\xa9/", "~/tie/_/"}) {
        home.SaveGame(std::string(tie) + "T.SAV", SaveGameKind::Game, 2000);
    }
    // The missing ~/none place is passed over without making the search incomplete.
    const SaveGameSearch search = FindSaveGameFolders(
        {home.Path("~/old"), home.Path("~/mixed/"), home.Path("~/tie"), home.Path("~/none")});
    EXPECT_TRUE(search.Complete);
    // Newest decides first: mixed has 3000, the tie folders 2000 and old 1000. Among the ties the
    // bytes decide: 'B' 0x42, '_' 0x5F, 'a' 0x61, then é, which starts with 0xC3.
    EXPECT_THAT(FoundIn(home, search),
                ElementsAre(Found{"~/mixed/", 3}, Found{"~/tie/B/", 1}, Found{"~/tie/_/", 1},
                            Found{"~/tie/a/", 1}, Found{"~/tie/\xc3\xa9/", 1}, Found{"~/old/", 1}));
    // A folder's Newest is the time of its latest savegame, here NEW.SAV's 3000.
    EXPECT_EQ(search.Folders[0].Newest, (TimeStamp{3000, 0}));
}

TEST(FindSaveGameFolders, APlaceNamedThroughALinkIsWalked) {
    const FakeHome home;
    // The folder is reported under the link's path, not under its target.
    home.SaveGame("@/games/Save/GAME.SAV");
    home.Link("~/Games", "@/games");
    const SaveGameSearch search = FindSaveGameFolders({home.Path("~/Games")});
    EXPECT_THAT(FoundIn(home, search), ElementsAre(Found{"~/Games/Save/", 1}));
}

// A stopped search says so, and keeps what it found before it stopped.
TEST(FindSaveGameFolders, StopsWhenToldOrOutOfTime) {
    const FakeHome home;
    // Forty folders, so that a search stopped partway can be told from one that finished.
    for (int folder = 0; folder < 40; ++folder) {
        home.SaveGame("~/Games/" + std::to_string(folder) + "/GAME.SAV");
    }
    const std::vector<std::string> places{home.Path("~/Games")};
    // Set before the search starts, so nothing is found and the search reports itself incomplete.
    std::atomic<bool> stop = true;
    const SaveGameSearch stopped = FindSaveGameFolders(places, {.Stop = &stop});
    EXPECT_FALSE(stopped.Complete);
    EXPECT_THAT(stopped.Folders, IsEmpty());
    // A zero budget is spent before any work is done.
    const SaveGameSearch outOfTime =
        FindSaveGameFolders(places, {.Budget = std::chrono::steady_clock::duration::zero()});
    EXPECT_FALSE(outOfTime.Complete);

    // Stopped from within, after the tenth open: some folders found, not all.
    class StoppingOpener : public EntryOpener {
      public:
        explicit StoppingOpener(std::atomic<bool>& flag) : flag_(flag) {}
        int Open(int folderDescriptor, const char* name, int flags) override {
            // Stays true from the tenth open on, so the search sees the stop partway through its
            // walk.
            flag_ = ++opens_ >= 10;
            return SystemEntryOpener().Open(folderDescriptor, name, flags);
        }

      private:
        std::atomic<bool>& flag_;
        int opens_ = 0;
    };
    // Cleared, since the earlier search left it true.
    stop = false;
    StoppingOpener opener(stop);
    const SaveGameSearch midway = FindSaveGameFolders(places, {.Stop = &stop}, opener);
    EXPECT_FALSE(midway.Complete);
    EXPECT_GT(midway.Folders.size(), 0U);
    EXPECT_LT(midway.Folders.size(), 40U);
    // The StoppingOpener left the flag true, so it is cleared before a full search with the system
    // opener finds all forty.
    stop = false;
    const SaveGameSearch whole = FindSaveGameFolders(places, {.Stop = &stop});
    EXPECT_TRUE(whole.Complete);
    EXPECT_EQ(whole.Folders.size(), 40U);
}

}  // namespace
}  // namespace ardvane
