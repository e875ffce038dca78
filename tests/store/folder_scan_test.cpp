/*
 * Tests the folder scan, which builds a SaveGameList from a folder's entries whose names end in
 * .SAV in any letter case, and the single-name scan, which must build the same entry. Tests create
 * entries in a temporary folder, fix their modification times, and compare the listed names, DOS
 * stamps, order and identities; a missing folder lists nothing yet still counts as listed.
 * DeliveryOrder reads the folder directly so tests can predict which entries are taken and how
 * equal stamps are ordered. FailingAllocator counts the cell requests a scan makes and can fail
 * one of them to check that the scan releases everything.
 */
#include "store/folder_scan.h"

#include <dirent.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "tests/store/exchange_order_reference.h"
#include "tests/support/fixture_times.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::DosStamp;
using ::testing::ElementsAre;
using testing::LocalTime;
using testing::TempFolder;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

// Collects names in list order, so tests can check both membership and order.
std::vector<std::string> NamesOf(const SaveGameList& list) {
    std::vector<std::string> names;
    for (const SaveGameEntry& entry : list.Entries()) {
        names.push_back(entry.FileName);
    }
    return names;
}

// The names of the folder in the order the system delivers them.
std::vector<std::string> DeliveryOrder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    while (const dirent* item = readdir(dir)) {
        const std::string name = item->d_name;
        // The dot entries are skipped; the scan never lists them.
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    closedir(dir);
    return names;
}

void CreateEmptyFile(const TempFolder& folder, const std::string& name) {
    // Creates a zero-byte file with the current time and closes it at once.
    close(open(folder.PathOf(name).c_str(), O_CREAT | O_WRONLY, 0644));
}

SaveGameList Scan(const std::string& folder) {
    SaveGameList list;
    // Fails the calling test unless the scan reports Listed, then returns the list.
    EXPECT_EQ(ScanFolder(list, folder), ScanOutcome::Listed);
    return list;
}

TEST(ScanFolder, EmptyFolderListsNothing) {
    const TempFolder folder;
    folder.Write("readme.txt", "not a savegame");
    EXPECT_EQ(Scan(folder.Folder()).SaveGameCount(), 0);
}

TEST(ScanFolder, MissingFolderListsNothing) {
    const TempFolder folder;
    // A folder that does not exist still gives Listed with no entries, not an error outcome.
    EXPECT_EQ(Scan(folder.PathOf("missing/")).SaveGameCount(), 0);
}

TEST(ScanFolder, OneFileGivesOneEntryWithItsTimeAndNoValues) {
    const TempFolder folder;
    folder.Write("GAME.SAV", "savegame");
    folder.SetModificationTime("GAME.SAV", LocalTime(2003, 5, 17, 14, 23, 45));
    const SaveGameList list = Scan(folder.Folder());
    ASSERT_EQ(list.SaveGameCount(), 1);
    const SaveGameEntry& entry = list.Entry(1);
    EXPECT_EQ(entry.FileName, "GAME.SAV");
    // 14:23:45 becomes 14:23:44, since DOS stamps hold seconds in steps of two.
    EXPECT_EQ(entry.FileTime, DosStamp(2003, 5, 17, 14, 23, 44));
    // The scan reads no values: Changed is clear and gold, lumber and oil are zero.
    EXPECT_FALSE(entry.Changed);
    EXPECT_EQ(entry.Gold, 0);
    EXPECT_EQ(entry.Lumber, 0);
    EXPECT_EQ(entry.Oil, 0);
}

TEST(ScanFolder, MatchesTheEndingInAnyLetterCase) {
    const TempFolder folder;
    for (const char* name :
         {"a.SAV", "b.sav", "c.Sav", ".SAV", "d.txt", "x.SAVE", "esav", "f.sav.bak", "g.s\xe1v"}) {
        folder.Write(name, "");
    }
    EXPECT_THAT(NamesOf(Scan(folder.Folder())),
                UnorderedElementsAre("a.SAV", "b.sav", "c.Sav", ".SAV"));
}

TEST(ScanFolder, ListsHiddenFilesFoldersAndLinks) {
    const TempFolder folder;
    folder.Write(".hidden.sav", "");
    std::filesystem::create_directory(folder.PathOf("Folder.SAV"));
    std::filesystem::create_symlink(folder.PathOf("nowhere"), folder.PathOf("link.sav"));
    // Entries are not filtered by kind: a hidden file, a directory and a dangling symlink are all
    // listed.
    EXPECT_THAT(NamesOf(Scan(folder.Folder())),
                UnorderedElementsAre(".hidden.sav", "Folder.SAV", "link.sav"));
}

TEST(ScanFolder, KeepsNamesThatAreNotValidText) {
    const TempFolder folder;
    const std::vector<std::string> names = {"\xff\xfe.SAV", "caf\xe9.sav", "\xc3\x28.Sav",
                                            "\x01\x7f.sav"};
    for (const std::string& name : names) {
        folder.Write(name, "");
    }
    // Names are kept as raw bytes even when they are not valid text.
    EXPECT_THAT(NamesOf(Scan(folder.Folder())), UnorderedElementsAreArray(names));
}

TEST(ScanFolder, ListsNewestFirstWithEachTimeBesideItsName) {
    const TempFolder folder;
    const std::map<std::string, std::uint32_t> stamps = {
        {"MIDDLE.SAV", DosStamp(2010, 6, 1, 12, 0, 0)},
        {"OLDEST.SAV", DosStamp(1999, 12, 31, 23, 59, 58)},
        {"NEWEST.SAV", DosStamp(2024, 2, 29, 8, 30, 10)},
        {"SECOND.SAV", DosStamp(2024, 2, 29, 8, 30, 8)}};
    folder.Write("MIDDLE.SAV", "");
    // Odd seconds fall to the even second below, so MIDDLE's 12:00:01 is stamped 12:00:00 as the
    // map expects.
    folder.SetModificationTime("MIDDLE.SAV", LocalTime(2010, 6, 1, 12, 0, 1));
    folder.Write("OLDEST.SAV", "");
    folder.SetModificationTime("OLDEST.SAV", LocalTime(1999, 12, 31, 23, 59, 59));
    folder.Write("NEWEST.SAV", "");
    folder.SetModificationTime("NEWEST.SAV", LocalTime(2024, 2, 29, 8, 30, 10));
    folder.Write("SECOND.SAV", "");
    folder.SetModificationTime("SECOND.SAV", LocalTime(2024, 2, 29, 8, 30, 8));

    const SaveGameList list = Scan(folder.Folder());
    EXPECT_THAT(NamesOf(list), ElementsAre("NEWEST.SAV", "SECOND.SAV", "MIDDLE.SAV", "OLDEST.SAV"));
    for (const SaveGameEntry& entry : list.Entries()) {
        EXPECT_EQ(entry.FileTime, stamps.at(entry.FileName)) << entry.FileName;
    }
}

// Equal stamps end in the order the exchange procedure gives over the delivery order.
TEST(ScanFolder, OrdersEqualStampsLikeTheExchangeOverTheDeliveryOrder) {
    const TempFolder folder;
    const std::time_t times[] = {LocalTime(2020, 3, 1, 10, 0, 0), LocalTime(2020, 3, 1, 11, 0, 0),
                                 LocalTime(2020, 3, 1, 12, 0, 0)};
    // file * 7 % 3 equals file % 3, so the 24 files share three times, eight each; file 4 gets 28
    // % 3 = 1, the 11:00 time.
    for (int file = 0; file < 24; ++file) {
        const std::string name = "T" + std::to_string(file) + ".SAV";
        folder.Write(name, "");
        folder.SetModificationTime(name, times[file * 7 % 3]);
    }
    const std::vector<std::string> delivered = DeliveryOrder(folder.Folder());
    std::vector<std::uint32_t> deliveredStamps;
    for (const std::string& name : delivered) {
        struct stat status;
        // Raw seconds serve as the stamps here; all three times are whole hours, so they order
        // like their DOS stamps.
        stat(folder.PathOf(name).c_str(), &status);
        deliveredStamps.push_back(static_cast<std::uint32_t>(status.st_mtime));
    }
    std::vector<std::string> expected;
    for (const int index : testing::ExchangeOrder(deliveredStamps)) {
        expected.push_back(delivered[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(NamesOf(Scan(folder.Folder())), expected);
}

TEST(ScanFolder, TakesTheFirstMaxSaveGamesDeliveredEvenWhenLaterOnesAreNewer) {
    const TempFolder folder;
    // Two files more than the limit; the two delivered last then get a newer time than all the
    // others, yet are left out.
    for (int file = 0; file < kMaxSaveGames + 2; ++file) {
        CreateEmptyFile(folder, std::to_string(file) + ".sav");
    }
    std::vector<std::string> delivered = DeliveryOrder(folder.Folder());
    folder.SetModificationTime(delivered[kMaxSaveGames], LocalTime(2030, 1, 1, 0, 0, 0));
    folder.SetModificationTime(delivered[kMaxSaveGames + 1], LocalTime(2030, 1, 1, 0, 0, 0));
    delivered.resize(kMaxSaveGames);
    // Both sides are sorted because only which names are kept is checked here, not their order.
    std::sort(delivered.begin(), delivered.end());

    std::vector<std::string> listed = NamesOf(Scan(folder.Folder()));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed.size(), static_cast<std::size_t>(kMaxSaveGames));
    EXPECT_EQ(listed, delivered);
}

// Throws at the failAt-th request for a cell; counts every request.
class FailingAllocator : public CellAllocator {
  public:
    // failAt 0 never matches, because calls is raised to 1 before the first check, so the
    // allocator only counts.
    explicit FailingAllocator(int failAt) : failAt_(failAt) {}
    void Allocate() override {
        if (++calls == failAt_) {
            throw std::bad_alloc();
        }
    }
    int calls = 0;

  private:
    int failAt_;
};

TEST(ScanFolder, AsksForSevenCellsPerEntry) {
    const TempFolder folder;
    for (const char* name : {"A.SAV", "B.SAV", "C.SAV", "D.SAV", "E.SAV", "F.TXT"}) {
        folder.Write(name, "");
    }
    SaveGameList list;
    FailingAllocator allocator(0);
    EXPECT_EQ(ScanFolder(list, folder.Folder(), allocator), ScanOutcome::Listed);
    EXPECT_EQ(list.SaveGameCount(), 5);
    // Five .SAV files at seven cells each make 35; F.TXT asks for none.
    EXPECT_EQ(allocator.calls, 35);
}

class ScanOutOfMemoryTest : public ::testing::TestWithParam<int> {};

TEST_P(ScanOutOfMemoryTest, FreesEverythingTheScanTook) {
    const TempFolder folder;
    for (const char* name : {"A.SAV", "B.SAV", "C.SAV", "D.SAV", "E.SAV"}) {
        folder.Write(name, "");
    }
    SaveGameList list;
    FailingAllocator allocator(GetParam());
    EXPECT_EQ(ScanFolder(list, folder.Folder(), allocator), ScanOutcome::OutOfMemory);
    // calls equals the failing request, so the scan asks for nothing after the first failure.
    EXPECT_EQ(allocator.calls, GetParam());
    EXPECT_EQ(list.SaveGameCount(), 0);
    // Capacity 0 shows the entry storage was released, not just emptied.
    EXPECT_EQ(list.Entries().capacity(), 0u);
}

// The first cell, the sort key of the first entry, the last cell of an entry, the first of
// the next, a cell inside the third entry, the very last cell.
INSTANTIATE_TEST_SUITE_P(FailingCells, ScanOutOfMemoryTest, ::testing::Values(1, 4, 7, 8, 17, 35));

}  // namespace
}  // namespace ardvane

namespace ardvane {
namespace {

// Whatever kind of entry it is, the one named savegame's entry is the one the whole scan lists.
TEST(ScanSaveGame, MakesTheEntryTheFolderScanMakes) {
    const TempFolder folder;
    // Four kinds of entry: a file with bytes, a name that is not valid text, a directory and a
    // dangling link.
    folder.Write("old.sav", "bytes");
    folder.SetModificationTime("old.sav", LocalTime(2001, 2, 3, 4, 5, 7));
    folder.Write("caf\xe9.SAV", "");
    std::filesystem::create_directory(folder.PathOf("Folder.SAV"));
    std::filesystem::create_symlink(folder.PathOf("nowhere"), folder.PathOf("link.sav"));
    const SaveGameList list = Scan(folder.Folder());
    ASSERT_EQ(list.SaveGameCount(), 4);
    for (const SaveGameEntry& listed : list.Entries()) {
        // Each listed name scanned alone must give the same time and identity, with Changed clear.
        const auto entry = ScanSaveGame(folder.Folder(), listed.FileName);
        ASSERT_TRUE(entry) << listed.FileName;
        EXPECT_EQ(entry->FileTime, listed.FileTime) << listed.FileName;
        EXPECT_EQ(entry->Identity, listed.Identity) << listed.FileName;
        EXPECT_FALSE(entry->Changed);
    }
}

TEST(ScanSaveGame, MakesNoEntryWhereTheScanListsNone) {
    const TempFolder folder;
    folder.Write("notes.txt", "");
    // Neither a name without the .SAV ending nor a missing file gives an entry.
    EXPECT_FALSE(ScanSaveGame(folder.Folder(), "notes.txt"));
    EXPECT_FALSE(ScanSaveGame(folder.Folder(), "missing.SAV"));
}

}  // namespace
}  // namespace ardvane
