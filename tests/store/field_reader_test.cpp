/*
 * Checks ReadSaveGameFields, which walks a SaveGameList of file names in a folder and opens each
 * savegame. It reads the name and the gold, lumber and oil values at the places a FieldOffsets
 * layout gives, fills the entry's values and hands each name to a scenario list port. Entries
 * whose file cannot be opened as a regular file leave the list, and a rejected layout raises a
 * GuardError at the first savegame that opens. The first savegame is read field by field; later
 * ones are read in one combined read when the fields lie close, falling back to a read per field.
 * The tests drive it through temporary folders and FailingFileAccess, which counts opens and
 * reads.
 */
#include "store/field_reader.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "store/guard_errors.h"
#include "tests/store/read_expectations.h"
#include "tests/store/store_fixtures.h"
#include "tests/support/failing_file_access.h"
#include "tests/support/game_savegames.h"
#include "tests/support/savegame_bytes.h"
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using ::testing::ElementsAre;
using testing::ExpectedItem;
using testing::ExpectedValue;
using testing::FailingFileAccess;
using ::testing::IsEmpty;
using testing::ListOf;
using testing::LittleEndian;
using testing::Patched;
using testing::SaveGameBytes;
using testing::TempFolder;
using testing::VectorScenarioList;

// What an entry holds before the reading, so a value that is not read shows.
constexpr std::uint16_t kUnread = 4321;

// The three values of one entry as one comparable unit, so an entry's values are checked in a
// single expectation.
struct Values {
    std::uint16_t gold;
    std::uint16_t lumber;
    std::uint16_t oil;

    bool operator==(const Values&) const = default;
};

Values ValuesOf(const SaveGameEntry& entry) {
    return {entry.Gold, entry.Lumber, entry.Oil};
}

// File names in list order, used to see which entries survived a read.
std::vector<std::string> FileNamesOf(const SaveGameList& list) {
    std::vector<std::string> names;
    for (const SaveGameEntry& entry : list.Entries()) {
        names.push_back(entry.FileName);
    }
    return names;
}

// The same savegame three times: the first is read field by field, the others in one read.
constexpr int kCopies = 3;

// A layout row holds the bytes written to every copy, the layout, the name expected from each
// copy, the expected name length limit and the values expected in every entry.
struct FieldCase : testing::TableRow {
    std::string file;
    FieldOffsets offsets;
    std::string item;
    int limit;
    Values values;
};

class ReadFieldsTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ReadFieldsTest, ReadsNameAndValuesOfEverySaveGame) {
    const FieldCase& row = GetParam();
    TempFolder folder;
    std::vector<std::string> fileNames;
    for (int copy = 0; copy < kCopies; ++copy) {
        fileNames.push_back("copy" + std::to_string(copy) + ".SAV");
        folder.Write(fileNames.back(), row.file);
    }
    SaveGameList list = ListOf(fileNames, kUnread);
    VectorScenarioList port;

    ReadSaveGameFields(list, folder.Folder(), row.offsets, port);

    // Every copy must give the same results, so reading field by field and reading in one go agree
    // on this layout.
    EXPECT_EQ(port.items, std::vector<std::string>(kCopies, row.item));
    EXPECT_EQ(port.nameLengthLimit, row.limit);
    // pumps rises once per listed savegame, whether it opened or not, as the drop test with seven
    // names and seven pumps shows.
    EXPECT_EQ(port.pumps, kCopies);
    ASSERT_EQ(list.SaveGameCount(), kCopies);
    for (const SaveGameEntry& entry : list.Entries()) {
        EXPECT_EQ(ValuesOf(entry), row.values) << entry.FileName;
    }
}

// Exactly 31 characters, the default name width; in the row using it, the following byte Z must be
// cut off.
const std::string ThirtyOneChars = "Thirty-one characters, no end!!";

// Bytes 430 to 529 with the lumber and gold bytes inside: a name field over the values.
std::string OverlappingNameSaveGame() {
    // The 100 bytes from 430 to 529 become dots except for the lumber bytes 440 to 441 and the
    // gold bytes 504 to 505, which keep their value data.
    return SaveGameBytes({"", 1000, 0x4241, 7})
        .replace(430, 10, 10, '.')
        .replace(442, 62, 62, '.')
        .replace(506, 24, 24, '.');
}

// Values read past the end of a file give 0, not the unread mark: with 505 bytes, gold keeps only
// its low byte 0xAB of 0x12AB and oil at 568 reads 0. A value width other than 1 leaves the value
// unread at 4321. The name length limit follows the width even when it is 0 or negative, as 10-4
// gives -6. A negative name start yields an empty name, while a negative gold start still stores
// 0.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ReadFieldsTest,
    ::testing::Values(
        FieldCase{"SixCharNameTerminatorZeros",
                  SaveGameBytes({"Forest\x1a", 1000, 0x1234, 65535}),
                  {},
                  "Forest",
                  31,
                  {1000, 0x1234, 65535}},
        FieldCase{"ThirtyOneCharsNoTerminator",
                  SaveGameBytes({ThirtyOneChars + "Z", 1, 2, 3}),
                  {},
                  ThirtyOneChars,
                  31,
                  {1, 2, 3}},
        FieldCase{"OnlySpacesAndZeros",
                  SaveGameBytes({std::string("  \0 \0\0 ", 7), 5, 6, 7}),
                  {},
                  "",
                  31,
                  {5, 6, 7}},
        FieldCase{"ZeroInsideKeepsSpaceBeforeIt",
                  SaveGameBytes({std::string("ab \0cd", 6), 0, 0, 0}),
                  {},
                  "ab ",
                  31,
                  {0, 0, 0}},
        FieldCase{"TwoLettersThenZeros", SaveGameBytes({"ab", 0, 0, 0}), {}, "ab", 31, {0, 0, 0}},
        FieldCase{"TrailingControlBytesGoInnerOnesStay",
                  SaveGameBytes({std::string("a\x01z\x1a\x1f \0\t", 8), 0, 0, 0}),
                  {},
                  "a\x01z",
                  31,
                  {0, 0, 0}},
        FieldCase{"HighBytesAndByte127StayRaw",
                  SaveGameBytes({"\x81\xe4\xff\x7f", 0, 0, 0}),
                  {},
                  "\x81\xe4\xff\x7f",
                  31,
                  {0, 0, 0}},
        FieldCase{"FileOf505Bytes",
                  SaveGameBytes({"Short", 0x12AB, 0x0203, 9, 505}),
                  {},
                  "Short",
                  31,
                  {0xAB, 0x0203, 0}},
        FieldCase{"ShorterThan440", "Sh ort", {}, "Sh ort", 31, {0, 0, 0}},
        FieldCase{"EmptyFile", "", {}, "", 31, {0, 0, 0}},
        FieldCase{"GoldWidth2NotRead",
                  SaveGameBytes({"Gold", 1000, 2, 3}),
                  {.GoldOffset = "504-506"},
                  "Gold",
                  31,
                  {kUnread, 2, 3}},
        FieldCase{"OilWidth0NotRead",
                  SaveGameBytes({"Oil", 1, 2, 3}),
                  {.OilOffset = "568-568"},
                  "Oil",
                  31,
                  {1, 2, kUnread}},
        FieldCase{"NameWidth0",
                  SaveGameBytes({"Gone", 1, 2, 3}),
                  {.NameOffset = "0-0"},
                  "",
                  0,
                  {1, 2, 3}},
        FieldCase{"NameWidthNegative",
                  SaveGameBytes({"Gone", 1, 2, 3}),
                  {.NameOffset = "10-4"},
                  "",
                  -6,
                  {1, 2, 3}},
        FieldCase{"NameWidth100",
                  SaveGameBytes({std::string(100, 'n') + "X", 1, 2, 3}),
                  {.NameOffset = "0-100"},
                  std::string(100, 'n'),
                  100,
                  {1, 2, 3}},
        FieldCase{"NameAtOffset100",
                  Patched(SaveGameBytes({"Not here", 1, 2, 3}), 100, "Here\x1a"),
                  {.NameOffset = "100-131"},
                  "Here",
                  31,
                  {1, 2, 3}},
        FieldCase{"NameOverValueFields",
                  OverlappingNameSaveGame(),
                  {.NameOffset = "430-530"},
                  OverlappingNameSaveGame().substr(430, 100),
                  100,
                  {1000, 0x4241, 7}},
        FieldCase{"NameEndsPastFileEnd",
                  Patched(SaveGameBytes({"", 1, 2, 3}), 590, "abczzzzzzz"),
                  {.NameOffset = "590-621"},
                  "abczzzzzzz",
                  31,
                  {1, 2, 3}},
        FieldCase{"NamePastFileEnd",
                  SaveGameBytes({"x", 1, 2, 3}),
                  {.NameOffset = "700-731"},
                  "",
                  31,
                  {1, 2, 3}},
        FieldCase{"NegativeNameStartFailsSeek",
                  SaveGameBytes({"Hidden", 1, 2, 3}),
                  {.NameOffset = "$FFFFFFFF-20"},
                  "",
                  21,
                  {1, 2, 3}},
        FieldCase{"NegativeGoldStartStoresZero",
                  SaveGameBytes({"Neg", 1000, 2, 3}),
                  {.GoldOffset = "$FFFFFFFF-0"},
                  "Neg",
                  31,
                  {0, 2, 3}},
        FieldCase{"GoldFarAwayLastByteOfFile",
                  Patched(SaveGameBytes({"Far", 1, 2, 3}), 9000, "\x7f"),
                  {.GoldOffset = "9000-9001"},
                  "Far",
                  31,
                  {0x7f, 2, 3}}),
    testing::RowId());

// A rejected layout: the expected message, the names handed over before the error, the limit set
// by then and the values first.SAV received.
struct GuardCase : testing::TableRow {
    FieldOffsets offsets;
    std::string error;
    std::vector<std::string> items;
    int limit;
    Values firstValues;
};

class ReadGuardErrorTest : public ::testing::TestWithParam<GuardCase> {};

// The error comes at the first savegame that opens, after what came before it in field order,
// and leaves no file open.
TEST_P(ReadGuardErrorTest, EndsReadingAtTheFieldWithEveryFileClosed) {
    const GuardCase& row = GetParam();
    TempFolder folder;
    folder.Write("first.SAV", SaveGameBytes({"First", 1000, 2, 3}));
    folder.Write("second.SAV", SaveGameBytes({"Second", 4, 5, 6}));
    // missing.SAV fails to open and leaves the list first, so first.SAV is the savegame at which
    // the error comes.
    SaveGameList list = ListOf({"missing.SAV", "first.SAV", "second.SAV"}, kUnread);
    VectorScenarioList port;
    FailingFileAccess files;

    try {
        ReadSaveGameFields(list, folder.Folder(), row.offsets, port, files);
        ADD_FAILURE() << "no guard error";
    } catch (const GuardError& error) {
        EXPECT_EQ(error.what(), row.error);
    }

    EXPECT_EQ(port.items, row.items);
    EXPECT_EQ(port.nameLengthLimit, row.limit);
    EXPECT_THAT(FileNamesOf(list), ElementsAre("first.SAV", "second.SAV"));
    EXPECT_EQ(ValuesOf(list.Entries()[0]), row.firstValues);
    EXPECT_EQ(ValuesOf(list.Entries()[1]), (Values{kUnread, kUnread, kUnread}));
    // Two opens: the failed attempt on missing.SAV and the one on first.SAV; second.SAV is never
    // opened after the throw.
    EXPECT_EQ(files.opens, 2);
    EXPECT_THAT(files.openFiles, IsEmpty());
}

// The messages come from default-constructed errors, so the rows follow whatever text the error
// types carry.
const std::string Overflow = IntegerOverflowError().what();
const std::string OutOfRange = RangeError().what();
// The limit the port holds before any call, as the test with no openable savegame shows; finding
// it afterwards means the reader never set a limit.
constexpr int kNoLimitSet = -12345;

// Checks run name first, then gold, lumber and oil. A width of 101 or an overflowing name stops
// before any name is handed over. An overflow in a value field comes after the fields before it
// were read into first.SAV.
INSTANTIATE_TEST_SUITE_P(Errors, ReadGuardErrorTest,
                         ::testing::Values(GuardCase{"NameWidth101",
                                                     {.NameOffset = "0-101"},
                                                     OutOfRange,
                                                     {},
                                                     kNoLimitSet,
                                                     {kUnread, kUnread, kUnread}},
                                           GuardCase{"NameOverflow",
                                                     {.NameOffset = "$80000000-1"},
                                                     Overflow,
                                                     {},
                                                     kNoLimitSet,
                                                     {kUnread, kUnread, kUnread}},
                                           GuardCase{"GoldOverflowAfterName",
                                                     {.GoldOffset = "$80000000-1"},
                                                     Overflow,
                                                     {"First"},
                                                     31,
                                                     {kUnread, kUnread, kUnread}},
                                           GuardCase{"LumberOverflowAfterGold",
                                                     {.LumberOffset = "$80000000-1"},
                                                     Overflow,
                                                     {"First"},
                                                     31,
                                                     {1000, kUnread, kUnread}},
                                           GuardCase{"OilOverflowAfterLumber",
                                                     {.OilOffset = "$80000000-1"},
                                                     Overflow,
                                                     {"First"},
                                                     31,
                                                     {1000, 2, kUnread}}),
                         testing::RowId());

// Folders, links, FIFOs, vanished and unopenable savegames leave the list, so every item stays
// bound to the entry at its place.
TEST(ReadSaveGameFieldsTest, DropsEntriesThatCannotBeOpened) {
    // elsewhere holds the link's target, so the link points outside the savegame folder.
    TempFolder folder;
    TempFolder elsewhere;
    folder.Write("a.SAV", SaveGameBytes({"Alpha", 10, 11, 12}));
    std::filesystem::create_directory(folder.PathOf("dir.SAV"));
    elsewhere.Write("target.SAV", SaveGameBytes({"Outside", 1, 1, 1}));
    std::filesystem::create_symlink(elsewhere.PathOf("target.SAV"), folder.PathOf("link.SAV"));
    ASSERT_EQ(mkfifo(folder.PathOf("pipe.SAV").c_str(), 0600), 0);
    folder.Write("locked.SAV", SaveGameBytes({"Locked", 1, 1, 1}));
    folder.Write("z.SAV", SaveGameBytes({"Zulu", 20, 21, 22}));
    SaveGameList list = ListOf(
        {"a.SAV", "gone.SAV", "dir.SAV", "link.SAV", "pipe.SAV", "locked.SAV", "z.SAV"}, kUnread);
    VectorScenarioList port;
    FailingFileAccess files;
    files.failOpenForReading.insert("locked.SAV");

    ReadSaveGameFields(list, folder.Folder(), {}, port, files);

    EXPECT_THAT(port.items, ElementsAre("Alpha", "Zulu"));
    EXPECT_THAT(FileNamesOf(list), ElementsAre("a.SAV", "z.SAV"));
    // Entry takes a 1-based index here: Entry(1) is a.SAV and Entry(2) is z.SAV.
    EXPECT_EQ(ValuesOf(list.Entry(1)), (Values{10, 11, 12}));
    EXPECT_EQ(ValuesOf(list.Entry(2)), (Values{20, 21, 22}));
    EXPECT_EQ(port.pumps, 7);
    EXPECT_THAT(files.openFiles, IsEmpty());
}

// Where the one read of the fields takes a file's first 48 bytes anyway, the reader tells whether
// they are the game's header; the first savegame, read field by field, leaves it unknown.
TEST(ReadSaveGameFieldsTest, TellsTheGameHeaderWhereTheOneReadTookIt) {
    TempFolder folder;
    // first.SAV and game.SAV have the same bytes, so only the way each is read makes their
    // HoldsGameHeader differ.
    const std::string game =
        testing::WithGameHeader(SaveGameBytes({testing::NameField("Game"), 1, 1, 1}));
    folder.Write("first.SAV", game);
    folder.Write("game.SAV", game);
    folder.Write("other.SAV", SaveGameBytes({testing::NameField("Other"), 1, 1, 1}));
    // One byte short of the header, so the combined read cannot see a whole header and reports
    // false.
    folder.Write("short.SAV", game.substr(0, testing::kHeaderSize - 1));
    SaveGameList list = ListOf({"first.SAV", "game.SAV", "other.SAV", "short.SAV"});
    VectorScenarioList port;

    ReadSaveGameFields(list, folder.Folder(), {}, port, SystemFileAccess());

    std::vector<std::optional<bool>> told;
    for (const SaveGameEntry& entry : list.Entries()) {
        told.push_back(entry.HoldsGameHeader);
    }
    EXPECT_THAT(told, ElementsAre(std::nullopt, true, false, false));
}

TEST(ReadSaveGameFieldsTest, NoSaveGameOpensLeavesEmptyListAndNoLimit) {
    TempFolder folder;
    SaveGameList list = ListOf({"gone.SAV", "also gone.SAV"});
    VectorScenarioList port;

    ReadSaveGameFields(list, folder.Folder(), {}, port);

    EXPECT_EQ(list.SaveGameCount(), 0);
    EXPECT_THAT(port.items, IsEmpty());
    // No savegame opened, so the reader never reached the point of setting a limit.
    EXPECT_EQ(port.nameLengthLimit, kNoLimitSet);
    EXPECT_EQ(port.pumps, 2);
}

struct ReadCountCase : testing::TableRow {
    FieldOffsets offsets;
    std::function<bool(std::int64_t, std::size_t)> failRead;
    int readsAfterFirst;  // per savegame
};

class ReadCountTest : public ::testing::TestWithParam<ReadCountCase> {};

// Fields that lie together come in one read once their places are known; fields far apart,
// or a combined read that fails, fall back to a read per field with the same results.
TEST_P(ReadCountTest, ReadsFieldsTogetherWhenTheyLieClose) {
    const ReadCountCase& row = GetParam();
    TempFolder folder;
    std::vector<std::string> fileNames;
    for (int number = 0; number < 5; ++number) {
        fileNames.push_back(std::to_string(number) + ".SAV");
        // Every file also carries 1000 at byte 5000, so moving gold there reads the same value as
        // the default place.
        folder.Write(fileNames.back(),
                     Patched(SaveGameBytes({"Same", 1000, 2, 3}), 5000, LittleEndian(1000)));
    }
    SaveGameList list = ListOf(fileNames);
    VectorScenarioList port;
    FailingFileAccess files;
    files.failRead = row.failRead;

    ReadSaveGameFields(list, folder.Folder(), row.offsets, port, files);

    // The first savegame is read field by field, four reads for the name and three values, and the
    // other four need readsAfterFirst each. In the fall-back row only the combined read is over
    // 100 bytes, so it fails once and four field reads follow, five per savegame.
    EXPECT_EQ(files.reads, 4 + 4 * row.readsAfterFirst);
    EXPECT_EQ(port.items, std::vector<std::string>(5, "Same"));
    for (const SaveGameEntry& entry : list.Entries()) {
        EXPECT_EQ(ValuesOf(entry), (Values{1000, 2, 3}));
    }
}

const auto NoReadFails = [](std::int64_t, std::size_t) { return false; };

INSTANTIATE_TEST_SUITE_P(
    Reads, ReadCountTest,
    ::testing::Values(
        ReadCountCase{"DefaultLayoutOneRead", {}, NoReadFails, 1},
        ReadCountCase{"FieldsFarApartReadOneByOne", {.GoldOffset = "5000-5001"}, NoReadFails, 4},
        ReadCountCase{"FailedCombinedReadFallsBack",
                      {},
                      [](std::int64_t, std::size_t size) { return size > 100; },
                      5}),
    testing::RowId());

// Draws random file contents and layouts from a fixed seed, so each run tries the same 300 cases.
class RandomLayouts {
  public:
    std::string File() {
        // Sizes cover empty and tiny files, files ending before or among the default value fields,
        // and files around byte 5000, where drawn fields may sit.
        const std::size_t sizes[] = {0, 1, 2, Pick(0, 120), Pick(400, 700), Pick(4990, 5010)};
        std::string bytes(sizes[Pick(0, 5)], '\0');
        const char pool[] = {'\0', '\x1a', ' ', '\t', 'a', 'q', '\x7f', '\xc8'};
        for (char& byte : bytes) {
            // One byte in four is any byte; the rest come from a pool with the terminator, blanks,
            // zero, letters, 127 and a high byte, so the bytes that end or trim a name turn up
            // often.
            byte = Pick(0, 3) == 0 ? static_cast<char>(Pick(0, 255)) : pool[Pick(0, 7)];
        }
        return bytes;
    }

    FieldOffsets Offsets() {
        // Name widths run from -3 to 100, so a name never reaches the width of 101 that throws,
        // while empty and negative widths are still drawn.
        return {.NameOffset = RangeText(PickStart(650), static_cast<int>(Pick(0, 103)) - 3),
                .GoldOffset = ValueText(),
                .LumberOffset = ValueText(),
                .OilOffset = ValueText()};
    }

  private:
    std::size_t Pick(std::size_t low, std::size_t high) {
        return std::uniform_int_distribution<std::size_t>(low, high)(random_);
    }
    std::int64_t PickStart(std::size_t highest) {
        const std::int64_t starts[] = {-2, -1, 0, static_cast<std::int64_t>(Pick(0, highest)),
                                       static_cast<std::int64_t>(Pick(4990, 5010))};
        // One start in five is -2 or -1; the others are 0, a random place up to highest, or a
        // place near 5000.
        return starts[Pick(0, 4) == 0 ? Pick(0, 1) : Pick(2, 4)];
    }
    std::string ValueText() {
        // Four value fields in six have width 1 and are read; width 0 or 2 leaves the value
        // unread.
        const int widths[] = {1, 1, 1, 1, 0, 2};
        return RangeText(PickStart(710), widths[Pick(0, 5)]);
    }
    // A negative start can only be written in hexadecimal: the first "-" separates.
    static std::string RangeText(std::int64_t start, int width) {
        char startText[16];
        // The start goes through unsigned: -2 prints as $FFFFFFFE, and with width 3 the text
        // becomes $FFFFFFFE-1.
        std::snprintf(startText, sizeof startText, start < 0 ? "$%X" : "%u",
                      static_cast<unsigned>(start));
        return std::string(startText) + "-" + std::to_string(start + width);
    }

    std::mt19937 random_{20240611};
};

// Whatever the layout and the file sizes, the combined read gives what a read per field gives.
TEST(ReadSaveGameFieldsTest, CombinedReadMatchesReadingFieldByField) {
    RandomLayouts random;
    for (int layout = 0; layout < 300; ++layout) {
        const FieldOffsets offsets = random.Offsets();
        const FieldRange name = ParseFieldRange(offsets.NameOffset);
        TempFolder folder;
        std::vector<std::string> files;
        std::vector<std::string> fileNames;
        // Four files per layout, each a fresh draw, so the combined reads of the later files meet
        // different sizes.
        for (int number = 0; number < 4; ++number) {
            files.push_back(random.File());
            fileNames.push_back(std::to_string(number) + ".SAV");
            folder.Write(fileNames.back(), files.back());
        }
        SaveGameList list = ListOf(fileNames, kUnread);
        VectorScenarioList port;

        ReadSaveGameFields(list, folder.Folder(), offsets, port);

        SCOPED_TRACE(offsets.NameOffset + " " + offsets.GoldOffset + " " + offsets.LumberOffset +
                     " " + offsets.OilOffset);
        ASSERT_EQ(port.items.size(), files.size());
        // The limit is the name width of the layout, whatever the file sizes.
        EXPECT_EQ(port.nameLengthLimit, name.Width);
        for (std::size_t index = 0; index < files.size(); ++index) {
            const auto expected = [&](const std::string& text) {
                // The reference results come from the raw file bytes and the parsed ranges alone,
                // with kUnread passed for a value left unread.
                return ExpectedValue(files[index], ParseFieldRange(text), kUnread);
            };
            EXPECT_EQ(port.items[index], ExpectedItem(files[index], name)) << index;
            EXPECT_EQ(ValuesOf(list.Entries()[index]),
                      (Values{expected(offsets.GoldOffset), expected(offsets.LumberOffset),
                              expected(offsets.OilOffset)}))
                << index;
        }
    }
}

}  // namespace
}  // namespace ardvane
