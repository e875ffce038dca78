/*
 * Tests the savegame writer through ChangedFolder, which pairs a temporary folder of savegames
 * with a list of entries and a scenario port whose items supply the names written, and whose Save
 * runs the writer with given field offsets and file access. Each test fills the folder with the
 * patterned savegame, flags entries, saves, then checks the bytes on disk, the returned savegames
 * not written with their reasons, each entry's Changed flag and the list's ValuesChanged flag.
 * FailingFileAccess takes the place of the system calls where opens, writes or time settings must
 * fail, and counts the calls made. Table-driven suites cover field layouts and the guard errors
 * that end a save midway.
 */
#include "store/field_writer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "store/dos_time.h"
#include "store/field_reader.h"
#include "store/guard_errors.h"
#include "tests/store/changed_folder.h"
#include "tests/store/store_fixtures.h"
#include "tests/support/failing_file_access.h"
#include "tests/support/fixture_times.h"
#include "tests/support/savegame_bytes.h"
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::ChangedFolder;
using ::testing::ElementsAre;
using testing::FailingFileAccess;
using ::testing::IsEmpty;
using testing::ListOf;
using testing::LittleEndian;
using testing::LocalTime;
using testing::NotWritten;
using testing::Patched;
using testing::PatternedSaveGame;
using testing::TempFolder;
using testing::VectorScenarioList;
using WriteFault = FailingFileAccess::WriteFault;

// Gives count NUL bytes, the padding after the terminator up to the end of the name block;
// Zeros(22) follows "Ten chars!" and its terminator to fill the 33-byte default block.
std::string Zeros(std::size_t count) {
    return std::string(count, '\0');
}

// One row of the layout table: the field offsets as text ranges, the name the port gives the
// single savegame, and the whole file expected afterwards.
struct WriteCase : testing::TableRow {
    FieldOffsets offsets;
    std::string name;
    std::string expected;  // the patterned savegame after the save
};

class WriteFieldsTest : public ::testing::TestWithParam<WriteCase> {};

// Every row stores the same values, gold 1000, lumber 0x1234 and oil 0, so only the offsets and
// the name change what lands on disk.
TEST_P(WriteFieldsTest, WritesNameBlockAndValuesOnly) {
    const WriteCase& row = GetParam();
    ChangedFolder saved({"game.SAV"}, {row.name});
    saved.folder.Write("game.SAV", PatternedSaveGame());
    SaveGameEntry& entry = saved.list.Entry(1);
    entry.Gold = 1000;
    entry.Lumber = 0x1234;
    entry.Oil = 0;

    EXPECT_THAT(saved.Save(row.offsets), IsEmpty());

    EXPECT_EQ(saved.folder.Read("game.SAV"), row.expected);
    // A full write clears the entry's flag and the list's ValuesChanged; the port's pump count is
    // 1 after one savegame.
    EXPECT_FALSE(entry.Changed);
    EXPECT_FALSE(saved.list.ValuesChanged());
    EXPECT_EQ(saved.port.pumps, 1);
}

// The default values patched into the patterned savegame, after the name block.
std::string WithDefaultValues(std::string bytes) {
    // With empty offsets lumber lands at 440, gold at 504 and oil at 568, matching the 0x1234,
    // 1000 and 0 the layout test stores in the entry.
    bytes = Patched(bytes, 440, LittleEndian(0x1234));
    bytes = Patched(bytes, 504, LittleEndian(1000));
    return Patched(bytes, 568, LittleEndian(0));
}

// Lays a name block over the patterned savegame at offset, then the values at their default
// places, which rows that only move the name block still expect.
std::string WithNameBlock(std::size_t offset, std::string_view block) {
    return WithDefaultValues(Patched(PatternedSaveGame(), offset, block));
}

// Thirty-one bytes, the terminator and one zero byte fill the 33-byte default block exactly.
const std::string ThirtyOneChars = "Thirty-one characters, no end!!";
// A hundred bytes and the terminator fill the 101-byte block that both "0-100" and "200-300" give.
const std::string HundredChars = std::string(100, 'h');

// A LineEndChar of "0", or one that is no number, writes no terminator, only zeros after the name;
// "$FF" is read as hex and writes byte 0xFF. "100-131" gives a 32-byte block at 100; a range
// ending before its start, as "5-4" or "5-1", writes no name while the values are still written.
// Gold range "504-506" writes no gold, so 504 keeps the pattern's bytes; "700-701" writes gold at
// 700, beyond the end of the patterned file, so the file grows.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WriteFieldsTest,
    ::testing::Values(
        WriteCase{"TenCharName", {}, "Ten chars!", WithNameBlock(0, "Ten chars!\x1a" + Zeros(22))},
        WriteCase{"ThirtyOneCharName",
                  {},
                  ThirtyOneChars,
                  WithNameBlock(0, ThirtyOneChars + "\x1a" + Zeros(1))},
        WriteCase{"EmptyName", {}, "", WithNameBlock(0, "\x1a" + Zeros(32))},
        WriteCase{"RawBytesStayRaw",
                  {},
                  "\x81\xe4\x7f",
                  WithNameBlock(0, "\x81\xe4\x7f\x1a" + Zeros(29))},
        WriteCase{
            "TerminatorZero", {.LineEndChar = "0"}, "abc", WithNameBlock(0, "abc" + Zeros(30))},
        WriteCase{"TerminatorNoNumber",
                  {.LineEndChar = "abc"},
                  "abc",
                  WithNameBlock(0, "abc" + Zeros(30))},
        WriteCase{"TerminatorHex",
                  {.LineEndChar = "$FF"},
                  "abc",
                  WithNameBlock(0, "abc\xff" + Zeros(29))},
        WriteCase{"NameAt100",
                  {.NameOffset = "100-131"},
                  "abc",
                  WithNameBlock(100, "abc\x1a" + Zeros(28))},
        WriteCase{
            "NameCutWhenLongerThanBlock", {.NameOffset = "0-0"}, "abc", WithNameBlock(0, "ab")},
        WriteCase{
            "OneByteBlockAwayFromStart", {.NameOffset = "10-10"}, "abc", WithNameBlock(10, "a")},
        WriteCase{"BlockOver101CutTo101",
                  {.NameOffset = "0-100"},
                  HundredChars,
                  WithNameBlock(0, HundredChars + "\x1a")},
        WriteCase{"Block101AwayFromStart",
                  {.NameOffset = "200-300"},
                  "abc",
                  WithNameBlock(200, "abc\x1a" + Zeros(97))},
        WriteCase{"NoBlockWhenLengthZero",
                  {.NameOffset = "5-4"},
                  "abc",
                  WithDefaultValues(PatternedSaveGame())},
        WriteCase{"NoBlockWhenLengthNegative",
                  {.NameOffset = "5-1"},
                  "abc",
                  WithDefaultValues(PatternedSaveGame())},
        WriteCase{"GoldWidth2Untouched",
                  {.GoldOffset = "504-506"},
                  "abc",
                  Patched(WithNameBlock(0, "abc\x1a" + Zeros(29)), 504,
                          PatternedSaveGame().substr(504, 2))},
        WriteCase{"GoldPastFileEndGrowsFile",
                  {.GoldOffset = "700-701"},
                  "abc",
                  Patched(Patched(WithNameBlock(0, "abc\x1a" + Zeros(29)), 504,
                                  PatternedSaveGame().substr(504, 2)),
                          700, LittleEndian(1000))}),
    testing::RowId());

// The bytes after the terminator are zero up to the written length, whatever name the savegame
// written before had.
TEST(WriteChangedSaveGamesTest, NameBlockCarriesNothingOfAnotherSaveGame) {
    // long.SAV comes first in the list, so its 90-byte name is written just before the five-byte
    // one.
    ChangedFolder saved({"long.SAV", "short.SAV"}, {std::string(90, 'L'), "short"});
    saved.folder.Write("long.SAV", PatternedSaveGame());
    saved.folder.Write("short.SAV", PatternedSaveGame());
    const FieldOffsets offsets{.NameOffset = "0-99"};

    EXPECT_THAT(saved.Save(offsets), IsEmpty());

    // Bytes 0 to 100 hold the short name, its terminator and zeros; byte 101 keeps the pattern, so
    // the block ends there.
    EXPECT_EQ(saved.folder.Read("short.SAV").substr(0, 102),
              "short\x1a" + Zeros(95) + PatternedSaveGame().substr(101, 1));
}

TEST(WriteChangedSaveGamesTest, SetsModificationTimeBackAndLeavesAccessTime) {
    ChangedFolder saved({"game.SAV"}, {"Timed"});
    saved.folder.Write("game.SAV", PatternedSaveGame());
    // The scanned time has an odd second; DOS times count seconds in twos, so DosTimeFromUnix
    // turns 14:23:45 into 14:23:44, the modification time the save leaves behind.
    const std::time_t scanned = LocalTime(2023, 6, 14, 14, 23, 45);
    const std::time_t accessed = LocalTime(2022, 1, 2, 3, 4, 5);
    const timespec times[2] = {{accessed, 0}, {scanned, 0}};
    // Access and modification times are set apart so the check can tell that the save put back
    // only the modification time.
    ASSERT_EQ(utimensat(AT_FDCWD, saved.folder.PathOf("game.SAV").c_str(), times, 0), 0);
    saved.list.Entry(1).FileTime = DosTimeFromUnix(scanned);

    EXPECT_THAT(saved.Save(), IsEmpty());

    struct stat status {};
    ASSERT_EQ(stat(saved.folder.PathOf("game.SAV").c_str(), &status), 0);
    EXPECT_EQ(status.st_mtim.tv_sec, LocalTime(2023, 6, 14, 14, 23, 44));
    EXPECT_EQ(status.st_atim.tv_sec, accessed);
}

// A savegame that could not be written in full is reported, keeps its flag and keeps
// ValuesChanged set; the others are written all the same.
TEST(WriteChangedSaveGamesTest, ReportsEverySaveGameNotWrittenInFull) {
    // Each name fails in its own way: gone is removed, link becomes a symlink to a file in another
    // folder, dir a directory, locked cannot be opened for writing, badname's write at offset 0
    // fails and short's write at 568 comes up short; a and z at the ends are written.
    const std::vector<std::string> fileNames{"a.SAV",     "gone.SAV", "locked.SAV", "badname.SAV",
                                             "short.SAV", "link.SAV", "dir.SAV",    "z.SAV"};
    ChangedFolder saved(fileNames, fileNames);
    TempFolder elsewhere;
    for (const std::string& fileName : fileNames) {
        saved.folder.Write(fileName, PatternedSaveGame());
    }
    std::filesystem::remove(saved.folder.PathOf("gone.SAV"));
    std::filesystem::remove(saved.folder.PathOf("link.SAV"));
    std::filesystem::remove(saved.folder.PathOf("dir.SAV"));
    elsewhere.Write("target.SAV", PatternedSaveGame());
    std::filesystem::create_symlink(elsewhere.PathOf("target.SAV"),
                                    saved.folder.PathOf("link.SAV"));
    std::filesystem::create_directory(saved.folder.PathOf("dir.SAV"));
    FailingFileAccess files;
    files.failOpenForWriting.insert("locked.SAV");
    // The fault is picked by path and offset: 0 is the start of the name block, 568 oil's default
    // place.
    files.writeFault = [&](const std::string& path, std::int64_t offset) {
        if (path == saved.folder.PathOf("badname.SAV") && offset == 0) {
            return WriteFault::Fails;
        }
        if (path == saved.folder.PathOf("short.SAV") && offset == 568) {
            return WriteFault::Short;
        }
        return WriteFault::None;
    };

    // Reasons come back in list order; a missing file, a symlink and a directory all count as not
    // a regular file, and a short write counts as a failed write just like an outright failure.
    EXPECT_THAT(saved.Save({}, files),
                ElementsAre(NotWritten("gone.SAV", NotWrittenReason::NotARegularFile),
                            NotWritten("locked.SAV", NotWrittenReason::CannotOpen),
                            NotWritten("badname.SAV", NotWrittenReason::WriteFailed),
                            NotWritten("short.SAV", NotWrittenReason::WriteFailed),
                            NotWritten("link.SAV", NotWrittenReason::NotARegularFile),
                            NotWritten("dir.SAV", NotWrittenReason::NotARegularFile)));

    // Only a and z clear their flag, the first and last in the list, so a failure does not stop
    // the entries after it.
    for (const SaveGameEntry& entry : saved.list.Entries()) {
        const bool written = entry.FileName == "a.SAV" || entry.FileName == "z.SAV";
        EXPECT_EQ(entry.Changed, !written) << entry.FileName;
    }
    EXPECT_TRUE(saved.list.ValuesChanged());
    EXPECT_EQ(saved.folder.Read("z.SAV").substr(0, 6), "z.SAV\x1a");
    // The symlink's target keeps its bytes: the writer does not follow the link.
    EXPECT_EQ(elsewhere.Read("target.SAV"), PatternedSaveGame());
    EXPECT_EQ(saved.port.pumps, 5);
    // Every file that was opened, including those whose writes failed, has been closed again.
    EXPECT_THAT(files.openFiles, IsEmpty());

    // Once the cause is gone, the next save writes what is left.
    saved.port.items[2] = "again";
    EXPECT_THAT(saved.Save(),
                ElementsAre(NotWritten("gone.SAV", NotWrittenReason::NotARegularFile),
                            NotWritten("link.SAV", NotWrittenReason::NotARegularFile),
                            NotWritten("dir.SAV", NotWrittenReason::NotARegularFile)));
    EXPECT_EQ(saved.folder.Read("locked.SAV").substr(0, 6), "again\x1a");
    // ValuesChanged stays set while gone, link and dir remain unwritten.
    EXPECT_TRUE(saved.list.ValuesChanged());
}

// Each row makes game.SAV differ from what the scan recorded in one way: contents and time, the
// file itself, the time alone, or the size alone.
struct ChangeOnDisk : testing::TableRow {
    // What another program does to game.SAV after it was read.
    void (*change)(const TempFolder& folder);
};

class StaleWriteTest : public ::testing::TestWithParam<ChangeOnDisk> {};

constexpr std::time_t kReadAt = 1'700'000'000;
// A minute after the time the scan records, so Rewritten and Touched move the time forward.
constexpr std::time_t kGameWroteAt = kReadAt + 60;

// The savegame as another program left it is kept whole, and the entry keeps its changes;
// the other savegames are written.
TEST_P(StaleWriteTest, SaveGameChangedOnDiskIsNotWrittenOver) {
    ChangedFolder saved({"game.SAV", "other.SAV"}, {"Mine", "Other"});
    saved.folder.Write("game.SAV", PatternedSaveGame());
    saved.folder.Write("other.SAV", PatternedSaveGame());
    // The time is fixed before Scan so the entry records a known time, which Replaced and Grown
    // put back.
    saved.folder.SetModificationTime("game.SAV", kReadAt);
    // Scan records what the writer later compares against; the change comes after it.
    saved.Scan();
    GetParam().change(saved.folder);
    const std::string onDisk = saved.folder.Read("game.SAV");
    // Kept to show the writer neither wrote over the changed file nor put another file in its
    // place.
    const FileIdentity changed = saved.folder.IdentityOf("game.SAV");

    EXPECT_THAT(saved.Save(), ElementsAre(NotWritten("game.SAV", NotWrittenReason::ChangedOnDisk)));

    EXPECT_EQ(saved.folder.Read("game.SAV"), onDisk);
    EXPECT_EQ(saved.folder.IdentityOf("game.SAV"), changed);
    EXPECT_TRUE(saved.list.Entry(1).Changed);
    EXPECT_TRUE(saved.list.ValuesChanged());
    EXPECT_EQ(saved.folder.Read("other.SAV").substr(0, 6), "Other\x1a");
}

// Each way alone stops the write: Replaced changes only the file's identity, through rename, and
// Grown only its size.
INSTANTIATE_TEST_SUITE_P(
    Changes, StaleWriteTest,
    ::testing::Values(ChangeOnDisk{"Rewritten",
                                   [](const TempFolder& folder) {
                                       folder.Write("game.SAV",
                                                    Patched(PatternedSaveGame(), 0, "Theirs\x1a"));
                                       folder.SetModificationTime("game.SAV", kGameWroteAt);
                                   }},
                      // Same bytes, size and time, but a new file in its place.
                      ChangeOnDisk{"Replaced",
                                   [](const TempFolder& folder) {
                                       folder.Write("new.tmp", PatternedSaveGame());
                                       folder.SetModificationTime("new.tmp", kReadAt);
                                       std::filesystem::rename(folder.PathOf("new.tmp"),
                                                               folder.PathOf("game.SAV"));
                                   }},
                      ChangeOnDisk{"Touched",
                                   [](const TempFolder& folder) {
                                       folder.SetModificationTime("game.SAV", kGameWroteAt);
                                   }},
                      // Grown, with its old time put back.
                      ChangeOnDisk{"Grown",
                                   [](const TempFolder& folder) {
                                       folder.Write("game.SAV", PatternedSaveGame(700));
                                       folder.SetModificationTime("game.SAV", kReadAt);
                                   }}),
    testing::RowId());

// What this program wrote itself is still the file it knows: a second save writes it again.
TEST(WriteChangedSaveGamesTest, SecondSaveWritesWhatTheFirstSaved) {
    // The first save must record the file it wrote, or the second save would find game.SAV changed
    // on disk and refuse it.
    ChangedFolder saved({"game.SAV"}, {"First"});
    saved.folder.Write("game.SAV", PatternedSaveGame());

    EXPECT_THAT(saved.Save(), IsEmpty());
    // The entry is flagged again and renamed through the port item, so the second save has
    // something new to write.
    saved.list.Entry(1).Changed = true;
    saved.port.items[0] = "Second";
    EXPECT_THAT(saved.Save(), IsEmpty());

    EXPECT_EQ(saved.folder.Read("game.SAV").substr(0, 7), "Second\x1a");
    EXPECT_FALSE(saved.list.ValuesChanged());
}

TEST(WriteChangedSaveGamesTest, TimeThatCannotBeSetStillCountsAsWritten) {
    ChangedFolder saved({"game.SAV"}, {"Saved"});
    saved.folder.Write("game.SAV", PatternedSaveGame());
    FailingFileAccess files;
    // One time setting is attempted and fails, yet no savegame is reported and the entry is
    // cleared.
    files.failSetTime = true;

    EXPECT_THAT(saved.Save({}, files), IsEmpty());

    EXPECT_EQ(files.timeSettings, 1);
    EXPECT_FALSE(saved.list.Entry(1).Changed);
    EXPECT_FALSE(saved.list.ValuesChanged());
}

TEST(WriteChangedSaveGamesTest, UnchangedEntriesAreNotTouched) {
    ChangedFolder saved({"changed.SAV", "kept.SAV"}, {"New", "Old"});
    saved.folder.Write("changed.SAV", PatternedSaveGame());
    saved.folder.Write("kept.SAV", PatternedSaveGame());
    // Only the first entry stays flagged; one open and one pump show kept.SAV was never opened.
    saved.list.Entry(2).Changed = false;
    FailingFileAccess files;

    EXPECT_THAT(saved.Save({}, files), IsEmpty());

    EXPECT_EQ(saved.folder.Read("kept.SAV"), PatternedSaveGame());
    EXPECT_EQ(files.opens, 1);
    EXPECT_EQ(saved.port.pumps, 1);
    EXPECT_FALSE(saved.list.ValuesChanged());
}

TEST(WriteChangedSaveGamesTest, NoEntryFlaggedWritesNothingAndClearsValuesChanged) {
    ChangedFolder saved({"game.SAV"}, {"Name"});
    saved.folder.Write("game.SAV", PatternedSaveGame());
    // With nothing flagged the writer opens, writes and times nothing, yet still clears
    // ValuesChanged.
    saved.list.Entry(1).Changed = false;
    FailingFileAccess files;

    EXPECT_THAT(saved.Save({}, files), IsEmpty());

    EXPECT_EQ(files.opens + files.writes + files.timeSettings, 0);
    EXPECT_FALSE(saved.list.ValuesChanged());
}

// A name the block cannot hold ends the save before any byte of that savegame is written;
// the savegame written before it stays written.
TEST(WriteChangedSaveGamesTest, NameOver100BytesEndsSaveBeforeWriting) {
    // The 101-byte name sits between two others, one byte more than the block can hold.
    ChangedFolder saved({"first.SAV", "second.SAV", "third.SAV"},
                        {"one", std::string(101, 'x'), "three"});
    for (const SaveGameEntry& entry : saved.list.Entries()) {
        saved.folder.Write(entry.FileName, PatternedSaveGame());
    }
    FailingFileAccess files;

    // RangeError leaves Save instead of being reported per savegame, so third.SAV is never
    // reached.
    EXPECT_THROW(saved.Save({}, files), RangeError);

    EXPECT_EQ(saved.folder.Read("first.SAV").substr(0, 4), "one\x1a");
    EXPECT_EQ(saved.folder.Read("second.SAV"), PatternedSaveGame());
    EXPECT_EQ(saved.folder.Read("third.SAV"), PatternedSaveGame());
    // first.SAV was written and cleared before the error; the entries from the failing one on keep
    // their flags.
    EXPECT_FALSE(saved.list.Entry(1).Changed);
    EXPECT_TRUE(saved.list.Entry(2).Changed);
    EXPECT_TRUE(saved.list.Entry(3).Changed);
    EXPECT_TRUE(saved.list.ValuesChanged());
    EXPECT_THAT(files.openFiles, IsEmpty());
}

TEST(SaveChangesTest, EmptyListDoesNothingAtAll) {
    SaveGameList list;
    list.SetValuesChanged(true);
    VectorScenarioList port;
    FailingFileAccess files;

    // With no entries the writer is not run at all: WriterRan is false, the folder path is never
    // used and ValuesChanged is left set.
    EXPECT_FALSE(SaveChanges(list, "/nowhere/", {}, port, files).WriterRan);

    EXPECT_TRUE(list.ValuesChanged());
    EXPECT_EQ(port.pumps + files.opens + files.writes, 0);
}

TEST(SaveChangesTest, WritesWhenTheListHoldsEntries) {
    ChangedFolder saved({"game.SAV"}, {"Saved"});
    saved.folder.Write("game.SAV", PatternedSaveGame());

    // Identity is taken from the file on disk, as a scan would record it, so the writer finds the
    // file unchanged.
    saved.list.Entry(1).Identity = saved.folder.IdentityOf("game.SAV");

    const SaveResult result = SaveChanges(saved.list, saved.folder.Folder(), {}, saved.port);

    EXPECT_TRUE(result.WriterRan);
    EXPECT_THAT(result.NotWritten, IsEmpty());
    EXPECT_EQ(saved.folder.Read("game.SAV").substr(0, 6), "Saved\x1a");
}

// One guard-error row: offsets that break one field, the message expected, and game.SAV as that
// error leaves it.
struct WriteGuardCase : testing::TableRow {
    FieldOffsets offsets;
    std::string error;
    std::string expected;  // the patterned savegame after the failed save
};

class WriteGuardErrorTest : public ::testing::TestWithParam<WriteGuardCase> {};

// The error ends the save at the field: the savegame keeps only what came before that field,
// the savegames after it are untouched, every flag stays set and no file stays open.
TEST_P(WriteGuardErrorTest, EndsSaveAtTheFieldWithTheFileClosed) {
    const WriteGuardCase& row = GetParam();
    ChangedFolder saved({"game.SAV", "later.SAV"}, {"two", "three"});
    saved.folder.Write("game.SAV", PatternedSaveGame());
    saved.folder.Write("later.SAV", PatternedSaveGame());
    FailingFileAccess files;

    try {
        saved.Save(row.offsets, files);
        ADD_FAILURE() << "no guard error";
    } catch (const GuardError& error) {
        EXPECT_EQ(error.what(), row.error);
    }

    EXPECT_EQ(saved.folder.Read("game.SAV"), row.expected);
    EXPECT_EQ(saved.folder.Read("later.SAV"), PatternedSaveGame());
    EXPECT_TRUE(saved.list.Entry(1).Changed);
    EXPECT_TRUE(saved.list.Entry(2).Changed);
    EXPECT_TRUE(saved.list.ValuesChanged());
    // Only game.SAV was opened: the error stops the save before later.SAV.
    EXPECT_EQ(files.opens, 1);
    EXPECT_THAT(files.openFiles, IsEmpty());
}

// The messages come from fresh error objects, so rows compare against the same text the writer's
// errors carry.
const std::string Overflow = IntegerOverflowError().what();
const std::string OutOfRange = RangeError().what();

// Terminator and name-range errors leave game.SAV as it was, so they come before the first byte is
// written. Gold's error keeps only the name block, while oil's keeps the name and, with the
// entry's zero values, lumber at 440 and gold at 504: gold is reached before lumber, and both
// before oil.
INSTANTIATE_TEST_SUITE_P(
    Errors, WriteGuardErrorTest,
    ::testing::Values(
        WriteGuardCase{
            "TerminatorAbove255", {.LineEndChar = "256"}, OutOfRange, PatternedSaveGame()},
        WriteGuardCase{
            "TerminatorNegative", {.LineEndChar = "-1"}, OutOfRange, PatternedSaveGame()},
        WriteGuardCase{
            "NameRangeOverflow", {.NameOffset = "$80000000-1"}, Overflow, PatternedSaveGame()},
        WriteGuardCase{
            "BlockLengthOverflow", {.NameOffset = "$80000001-0"}, Overflow, PatternedSaveGame()},
        WriteGuardCase{"GoldOverflowAfterName",
                       {.GoldOffset = "$80000000-1"},
                       Overflow,
                       Patched(PatternedSaveGame(), 0, "two\x1a" + Zeros(29))},
        WriteGuardCase{"OilOverflowAfterGoldAndLumber",
                       {.OilOffset = "$80000000-1"},
                       Overflow,
                       Patched(Patched(Patched(PatternedSaveGame(), 0, "two\x1a" + Zeros(29)), 440,
                                       LittleEndian(0)),
                               504, LittleEndian(0))}),
    testing::RowId());

}  // namespace
}  // namespace ardvane
