/*
 * Runs the command-line tool end to end against real files in a saves folder and checks its list,
 * show, set, backups and restore commands through exit code, standard output and standard error.
 * FolderTest puts three savegames beside a link and a FIFO, so each test meets the reader's rules:
 * newest first, bytes that are no text escaped or given as hex, links and non-regular files left
 * out. Set tests also inspect the backup sets a command makes through Sets(), while the fault
 * switches on files and backupFiles make single opens, writes or copies fail.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QJsonArray>
#include <filesystem>
#include <map>
#include <string>

#include "store/dos_time.h"
#include "tests/cli/cli_fixture.h"
#include "tests/support/table_row.h"

namespace ardvane::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace Qt::StringLiterals;

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The two-second stamp the store keeps of a file's time, as the time it sets back.
std::time_t SetBack(std::time_t modified) {
    // DOS times step in two seconds, so an odd second comes back as the even one below it:
    // 03:04:05 becomes 03:04:04.
    return UnixTimeFromDos(DosTimeFromUnix(modified));
}

// Three savegames, one name with control bytes and an upper-half byte, one file name that is no
// valid UTF-8, and a link and a FIFO the reader leaves out.
class FolderTest : public CliTest {
  public:
    // The times are set per file so that, newest first, the list reads new.sav, then caf\xe9.SAV,
    // then OLD.SAV; the link points at OLD.SAV and the FIFO holds no savegame.
    void SetUp() override {
        Add("OLD.SAV", "Forest Run", 1000, 2000, 3000, kOld);
        Add("new.sav", "Night \x01Harbour\x82", 40000, 500, 65535, kNew);
        Add("caf\xe9.SAV", "Plain", 1, 2, 3, kMiddle);
        std::filesystem::create_symlink(PathOf("OLD.SAV"), PathOf("LINK.SAV"));
        mkfifo(PathOf("PIPE.SAV").c_str(), 0600);
    }

    // These members are initialised when the fixture is constructed, before SetUp runs, so SetUp
    // can already use the times.
    const std::time_t kOld = LocalTime(2020, 1, 2, 3, 4, 5);
    const std::time_t kMiddle = LocalTime(2021, 6, 7, 8, 9, 11);
    const std::time_t kNew = LocalTime(2026, 12, 13, 1, 2, 5);
};

TEST_F(FolderTest, ListsAsTheWindowDoesNewestFirstAndNumberedFromOne) {
    const CliRun run = Run({"list", saves.Folder(), "--json"});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonArray list = run.Json()[u"savegames"].toArray();
    ASSERT_EQ(list.size(), 3);
    const QJsonObject newest = list[0].toObject();
    EXPECT_EQ(newest[u"number"].toInt(), 1);
    EXPECT_EQ(newest[u"file"].toString(), u"new.sav");
    EXPECT_EQ(newest[u"path"].toString().toStdString(), PathOf("new.sav"));
    // Listed times carry +05:30, so the run's zone must have that offset; the odd second of kNew
    // shows rounded down to 04.
    EXPECT_EQ(newest[u"time"].toString(), u"2026-12-13T01:02:04+05:30");
    EXPECT_EQ(newest[u"time_epoch"].toInteger(), SetBack(kNew));
    // The expected text shows the name bytes read through a code page that gives ☺ for 0x01 and é
    // for 0x82, while name_hex keeps the raw bytes.
    EXPECT_EQ(newest[u"name"].toString(), Text("Night ☺Harbouré"));
    EXPECT_EQ(newest[u"name_hex"].toString(), u"4e696768742001486172626f757282");
    EXPECT_EQ(newest[u"gold"].toInt(), 40000);
    EXPECT_EQ(newest[u"lumber"].toInt(), 500);
    EXPECT_EQ(newest[u"oil"].toInt(), 65535);
    const QJsonObject middle = list[1].toObject();
    EXPECT_EQ(middle[u"number"].toInt(), 2);
    // A file name that is no valid UTF-8 gets null for both file and path, and its bytes appear
    // only in file_hex.
    EXPECT_TRUE(middle[u"file"].isNull());
    EXPECT_EQ(middle[u"file_hex"].toString(), u"636166e92e534156");
    EXPECT_TRUE(middle[u"path"].isNull());
    EXPECT_EQ(list[2].toObject()[u"file"].toString(), u"OLD.SAV");
    // The link and the FIFO are absent from the JSON list and are named with their reasons on
    // standard error.
    EXPECT_THAT(run.err,
                AllOf(HasSubstr("left out '" + PathOf("LINK.SAV") + "': is a symbolic"),
                      HasSubstr("left out '" + PathOf("PIPE.SAV") + "': is not a regular")));
}

// Paths are absolute however the folder was named, and what the list leaves out is in the JSON
// as well as on standard error.
TEST_F(FolderTest, ListsAbsolutePathsAndTheSavegamesLeftOut) {
    std::filesystem::create_directory(PathOf("sub"));
    // sub/.. reaches the saves folder by another route, and both folder and path must still come
    // out in the plain absolute form.
    const CliRun run = Run({"list", PathOf("sub/.."), "--json"});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject document = run.Json();
    EXPECT_EQ(document[u"folder"].toString().toStdString(), saves.Folder());
    EXPECT_EQ(document[u"savegames"].toArray()[0].toObject()[u"path"].toString().toStdString(),
              PathOf("new.sav"));
    // Keying by file name makes these checks independent of the order of the skipped array.
    std::map<QString, QJsonObject> skipped;
    for (const QJsonValue& entry : document[u"skipped"].toArray()) {
        skipped[entry.toObject()[u"file"].toString()] = entry.toObject();
    }
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[u"LINK.SAV"_s][u"file_hex"].toString(), u"4c494e4b2e534156");
    EXPECT_THAT(skipped[u"LINK.SAV"_s][u"reason"].toString().toStdString(),
                HasSubstr("is a symbolic link"));
    EXPECT_THAT(skipped[u"PIPE.SAV"_s][u"reason"].toString().toStdString(),
                HasSubstr("is not a regular file"));
    EXPECT_THAT(run.err, HasSubstr("left out '" + PathOf("LINK.SAV") + "'"));
}

TEST_F(FolderTest, ListsAsATableWithBytesThatAreNoTextEscaped) {
    const CliRun run = Run({"list", saves.Folder()});
    EXPECT_EQ(run.exitCode, 0);
    // The invalid byte in caf\xe9.SAV is printed as an escape, while the savegame name keeps its
    // decoded ☺ and é.
    EXPECT_THAT(run.out, HasSubstr("    1  2026-12-13T01:02:04+05:30   40000     500   65535  "
                                   "yes         new.sav      Night ☺Harbouré\n"));
    EXPECT_THAT(run.out, HasSubstr("    2  2021-06-07T08:09:10+05:30       1       2       3  "
                                   "yes         caf\\xe9.SAV  Plain\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("LINK.SAV")));
}

TEST_F(FolderTest, ShowsOneSaveGame) {
    // show gives a single entry's fields, without a number.
    const CliRun run = Run({"show", PathOf("OLD.SAV"), "--json"});
    EXPECT_EQ(run.exitCode, 0);
    const QJsonObject shown = run.Json();
    EXPECT_EQ(shown[u"name"].toString(), u"Forest Run");
    EXPECT_EQ(shown[u"gold"].toInt(), 1000);
    EXPECT_EQ(shown[u"time"].toString(), u"2020-01-02T03:04:04+05:30");
    EXPECT_FALSE(shown.contains(u"number"));
    EXPECT_EQ(Run({"show", PathOf("OLD.SAV")}).out,
              "File:    " + PathOf("OLD.SAV") +
                  "\nTime:    2020-01-02T03:04:04+05:30\nName:    Forest Run\n"
                  "Gold:    1000\nLumber:  2000\nOil:     3000\nGame:    recognised\n");
}

TEST_F(FolderTest, ShowingALinkEndsWithOne) {
    // Named directly, a link fails with exit code 1, instead of being quietly left out as list
    // does.
    const CliRun run = Run({"show", PathOf("LINK.SAV")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("is a symbolic link"));
}

// A folder whose name is no valid text works with every command.
TEST_F(CliTest, AFolderNamedInBytesThatAreNoText) {
    // The folder's own name holds the bytes 0xff and 0xfe, which are no UTF-8; list, set and show
    // must all still reach the file inside it.
    const std::string folder = saves.PathOf("d\xff\xfe");
    std::filesystem::create_directory(folder);
    saves.Write("d\xff\xfe/GAME.SAV",
                WithGameHeader(SaveGameBytes({NameField("Forest"), 1, 2, 3})));
    const CliRun listed = Run({"list", folder});
    EXPECT_THAT(listed.out, HasSubstr("GAME.SAV"));
    const CliRun listedJson = Run({"list", folder, "--json"});
    EXPECT_TRUE(listedJson.Json()[u"folder"].isNull());
    // The JSON gives the folder as null and its bytes in folder_hex, which holds the name's bytes
    // followed by a slash.
    EXPECT_THAT(listedJson.Json()[u"folder_hex"].toString().toStdString(), HasSubstr("64fffe2f"));
    EXPECT_EQ(Run({"set", folder + "/GAME.SAV", "--gold", "7"}).exitCode, 0);
    EXPECT_EQ(ValueAt(saves.Read("d\xff\xfe/GAME.SAV"), kGoldOffset), 7);
    const CliRun shown = Run({"show", folder + "/GAME.SAV"});
    EXPECT_THAT(shown.out, HasSubstr("/d\\xff\\xfe/GAME.SAV\n"));
}

TEST_F(FolderTest, SetWritesTheFourFieldsAndSetsTheTimeBack) {
    const std::string before = saves.Read("OLD.SAV");
    const CliRun run = Run({"set", PathOf("OLD.SAV"), "--name", "Ünder ☺", "--gold", "max"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string expected = before;
    // Under the default layout the name block is bytes 0 to 32: the encoded name (Ü as 0x9A, ☺ as
    // 0x01), the end byte 0x1A, then zeros. Gold max is written as two 0xFF bytes, and nothing
    // else changes.
    const std::string block = std::string("\x9Ander \x01\x1A", 8) + std::string(33 - 8, '\0');
    expected.replace(0, 33, block);
    expected.replace(kGoldOffset, 2, "\xFF\xFF");
    EXPECT_EQ(saves.Read("OLD.SAV"), expected);
    // The file's time is set back to its old time as a DOS stamp holds it, not left at the time of
    // writing.
    EXPECT_EQ(ModificationTime(PathOf("OLD.SAV")), SetBack(kOld));
}

TEST_F(FolderTest, SetWritesEveryNamedSaveGameEvenWhereNothingChanges) {
    // OLD.SAV already holds lumber 2000, yet it is still written and backed up, and both files
    // share one set.
    const CliRun run = Run({"set", PathOf("OLD.SAV"), PathOf("new.sav"), "--lumber", "2000"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ValueAt(saves.Read("new.sav"), kLumberOffset), 2000);
    EXPECT_EQ(ModificationTime(PathOf("OLD.SAV")), SetBack(kOld));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].Manifest.Files.size(), 2u);
}

// A folder stands for every savegame the window lists in it, whatever the letter case of its
// name; what the window leaves out is named, and only left out. A folder named like a savegame
// stays a FILE that cannot be written.
TEST_F(FolderTest, SetAFolderWritesEverySavegameTheWindowLists) {
    // game03.sav is lower case, to show that a folder takes names in any letter case. DIR.SAV is a
    // folder, and the savegame inside it must stay untouched because the folder is not searched
    // any deeper.
    Add("game03.sav", "Lower", 5, 5, 5, kMiddle);
    std::filesystem::create_directory(PathOf("DIR.SAV"));
    saves.Write("DIR.SAV/INSIDE.SAV",
                WithGameHeader(SaveGameBytes({NameField("Inside"), 9, 9, 9})));
    // saves.Path() expands to the savegames the window lists there; naming OLD.SAV as well must
    // not write it or back it up twice.
    const CliRun run = Run({"set", saves.Path(), PathOf("OLD.SAV"), "--gold", "77"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* fileName : {"OLD.SAV", "new.sav", "caf\xe9.SAV", "game03.sav"}) {
        EXPECT_EQ(ValueAt(saves.Read(fileName), kGoldOffset), 77) << fileName;
    }
    EXPECT_EQ(ValueAt(saves.Read("DIR.SAV/INSIDE.SAV"), kGoldOffset), 9);
    EXPECT_THAT(run.err, AllOf(HasSubstr("left out '" + PathOf("LINK.SAV") + "'"),
                               HasSubstr("left out '" + PathOf("DIR.SAV") + "': is a folder")));
    ASSERT_EQ(Sets().size(), 1u);
    EXPECT_EQ(Sets()[0].Manifest.Files.size(), 4u) << "OLD.SAV, named twice, counts once";

    // Named by itself, a folder with a savegame's name counts as a file argument and fails with
    // exit 1.
    const CliRun named = Run({"set", PathOf("DIR.SAV"), "--gold", "1"});
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_THAT(named.err, HasSubstr("DIR.SAV' is a folder"));
}

TEST_F(FolderTest, DryRunTellsWhatWouldChangeAndWritesNothing) {
    const std::string before = saves.Read("OLD.SAV");
    const CliRun run = Run(
        {"set", PathOf("OLD.SAV"), "--name", "New", "--gold", "1000", "--oil", "0", "--dry-run"});
    EXPECT_EQ(run.exitCode, 0);
    // Each field line starts with four blanks, and an unchanged value says so instead of showing
    // an arrow; the dry run also makes no backup set.
    EXPECT_EQ(run.out, PathOf("OLD.SAV") +
                           "\n    name    'Forest Run' -> 'New'\n    gold    1000 (unchanged)\n"
                           "    oil     3000 -> 0\n");
    EXPECT_EQ(saves.Read("OLD.SAV"), before);
    EXPECT_THAT(Sets(), IsEmpty());
}

// The savegames that exist but cannot be written are named with their reason; the others are
// written.
struct UnwritableCase : testing::TableRow {
    // arrange runs inside the test before set and puts one fault in place on the fixture.
    std::function<void(FolderTest&)> arrange;
    const char* fileName;
    const char* reason;
};

class UnwritableTest : public FolderTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableTest, EndsWithOneAndWritesTheOthers) {
    GetParam().arrange(*this);
    // OLD.SAV comes first and carries no fault, so even with exit 1 and a named reason its gold
    // must still be written as 9.
    const CliRun run = Run({"set", PathOf("OLD.SAV"), PathOf(GetParam().fileName), "--gold", "9"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("'" + PathOf(GetParam().fileName) + "' " + GetParam().reason));
    EXPECT_EQ(ValueAt(saves.Read("OLD.SAV"), kGoldOffset), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableTest,
    ::testing::Values(
        UnwritableCase{"Link", [](FolderTest&) {}, "LINK.SAV", "is a symbolic link"},
        UnwritableCase{"Fifo", [](FolderTest&) {}, "PIPE.SAV", "is not a regular file"},
        UnwritableCase{
            "Folder",
            [](FolderTest& test) { std::filesystem::create_directory(test.PathOf("DIR.SAV")); },
            "DIR.SAV", "is a folder"},
        UnwritableCase{"Unreadable",
                       [](FolderTest& test) { test.files.failOpenForReading = {"new.sav"}; },
                       "new.sav", "cannot be opened for reading"},
        UnwritableCase{"NotOpenForWriting",
                       [](FolderTest& test) { test.files.failOpenForWriting = {"new.sav"}; },
                       "new.sav", "cannot be opened for writing"},
        UnwritableCase{"WriteFails",
                       [](FolderTest& test) {
                           // A short write is given only for paths ending in new.sav; every other
                           // write, OLD.SAV's included, goes through.
                           test.files.writeFault = [](const std::string& path, std::int64_t) {
                               return path.ends_with("new.sav")
                                          ? FailingFileAccess::WriteFault::Short
                                          : FailingFileAccess::WriteFault::None;
                           };
                       },
                       "new.sav", "could not be written in full"},
        UnwritableCase{"BackupFails",
                       [](FolderTest& test) {
                           // Copying the backup fails only for new.sav, which is then reported
                           // with that reason.
                           test.backupFiles.failCopy = [](const std::string& path) {
                               return path.ends_with("new.sav");
                           };
                       },
                       "new.sav", "no backup of it could be made"}),
    testing::RowId());

TEST_F(FolderTest, WithBackupsOffSetMakesNoSet) {
    // Keep=0 turns backups off, so set still writes the file but creates no set.
    configuration.BackupsKept = 0;
    EXPECT_EQ(Run({"set", PathOf("OLD.SAV"), "--gold", "1"}).exitCode, 0);
    EXPECT_THAT(Sets(), IsEmpty());
}

TEST_F(CliTest, OneSetSpansEveryFolderOfOneCommand) {
    std::filesystem::create_directory(saves.PathOf("a"));
    std::filesystem::create_directory(saves.PathOf("b"));
    saves.Write("a/GAME.SAV", WithGameHeader(SaveGameBytes({NameField("A"), 1, 1, 1})));
    saves.Write("b/GAME.SAV", WithGameHeader(SaveGameBytes({NameField("B"), 2, 2, 2})));
    // The two files live in different folders, yet one command makes one set; the manifest keeps
    // them in argument order, each with its folder and a trailing slash.
    EXPECT_EQ(Run({"set", PathOf("a/GAME.SAV"), PathOf("b/GAME.SAV"), "--oil", "5"}).exitCode, 0);
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].Manifest.Files.size(), 2u);
    EXPECT_EQ(sets[0].Manifest.Files[0].Folder, PathOf("a/"));
    EXPECT_EQ(sets[0].Manifest.Files[1].Folder, PathOf("b/"));
}

TEST_F(FolderTest, BackupsListTheSetsAndRestoreUndoesASet) {
    const std::string before = saves.Read("OLD.SAV");
    ASSERT_EQ(Run({"set", PathOf("OLD.SAV"), PathOf("new.sav"), "--gold", "0"}).exitCode, 0);
    const CliRun listed = Run({"backups", "--json"});
    EXPECT_EQ(listed.exitCode, 0);
    const QJsonArray sets = listed.Json()[u"sets"].toArray();
    ASSERT_EQ(sets.size(), 1);
    const QJsonObject set = sets[0].toObject();
    const std::string name = set[u"name"].toString().toStdString();
    const QJsonArray files = set[u"files"].toArray();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].toObject()[u"path"].toString().toStdString(), PathOf("OLD.SAV"));
    // The backup keeps OLD.SAV's exact original time, not the two-second stamp that set leaves on
    // the file.
    EXPECT_EQ(files[0].toObject()[u"time_epoch"].toInteger(), kOld);
    EXPECT_THAT(Run({"backups"}).out, HasSubstr(name + "  "));

    // The set's name and a bare file name pick what to restore; the file comes back byte for byte
    // and with its exact old time.
    const CliRun restored = Run({"restore", name, "OLD.SAV"});
    EXPECT_EQ(restored.exitCode, 0) << restored.err;
    EXPECT_EQ(saves.Read("OLD.SAV"), before);
    EXPECT_EQ(ModificationTime(PathOf("OLD.SAV")), kOld);
    EXPECT_EQ(ValueAt(saves.Read("new.sav"), kGoldOffset), 0) << "only the named file is restored";
    EXPECT_EQ(Sets().size(), 2u) << "the restore backed up what it replaced";
}

TEST_F(FolderTest, BackupsNamesListsEachSetOnALineOfItsOwnOldestFirst) {
    // With no set yet, the output is empty, with no header.
    EXPECT_EQ(Run({"backups", "--names"}).out, "") << "no set yet";
    ASSERT_EQ(Run({"set", PathOf("OLD.SAV"), "--gold", "0"}).exitCode, 0);
    ASSERT_EQ(Run({"set", PathOf("OLD.SAV"), "--gold", "1"}).exitCode, 0);
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 2u);
    const CliRun run = Run({"backups", "--names"});
    EXPECT_EQ(run.exitCode, 0);
    // Oldest first means the set from the first command is on the first line, with one name per
    // line and nothing on standard error.
    EXPECT_EQ(run.out, sets[0].Name + "\n" + sets[1].Name + "\n");
    EXPECT_THAT(run.err, IsEmpty());
}

TEST_F(FolderTest, RestoreRefusesAFileTheSetDoesNotHold) {
    ASSERT_EQ(Run({"set", PathOf("OLD.SAV"), "--gold", "0"}).exitCode, 0);
    // A file the set does not hold is a usage error with exit 2, and nothing is restored.
    const CliRun run = Run({"restore", Sets()[0].Name, "OTHER.SAV"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("holds no such savegame"));
    EXPECT_EQ(ValueAt(saves.Read("OLD.SAV"), kGoldOffset), 0);
}

TEST_F(FolderTest, RestoreLeavesALinkAloneAndRestoresTheOthers) {
    ASSERT_EQ(Run({"set", PathOf("OLD.SAV"), PathOf("new.sav"), "--gold", "0"}).exitCode, 0);
    // new.sav is replaced by a link to caf\xe9.SAV. Restore must not write through that link, so
    // caf\xe9.SAV keeps gold 1, while OLD.SAV gets its gold 1000 back and the run exits 1.
    std::filesystem::remove(PathOf("new.sav"));
    std::filesystem::create_symlink(PathOf("caf\xe9.SAV"), PathOf("new.sav"));
    const CliRun run = Run({"restore", Sets()[0].Name});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err,
                HasSubstr("'" + PathOf("new.sav") + "' not restored: its place holds a link"));
    EXPECT_EQ(ValueAt(saves.Read("OLD.SAV"), kGoldOffset), 1000);
    EXPECT_EQ(ValueAt(saves.Read("caf\xe9.SAV"), kGoldOffset), 1);
}

}  // namespace
}  // namespace ardvane::testing
