#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QJsonArray>
#include <filesystem>
#include <string>

#include "store/backup/backup_manifest.h"
#include "tests/cli/cli_fixture.h"

namespace ardvane::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// Two savegames of one folder, changed by the commands a newcomer runs.
class UndoTest : public CliTest {
  protected:
    void SetUp() override {
        Add("ONE.SAV", "One", 100, 200, 300, LocalTime(2024, 1, 2, 3, 4, 5));
        Add("TWO.SAV", "Two", 400, 500, 600, LocalTime(2024, 1, 2, 3, 4, 7));
    }

    std::string UndoLine(const std::string& set) const {
        return "ardvane-cli: backup set " + set +
               " holds what was there before; undo with: ardvane-cli restore " + set + "\n";
    }
};

// A person at a terminal learns how to undo; a script's log stays as quiet as before.
TEST_F(UndoTest, SetAndRestoreTellATerminalHowToUndo) {
    errIsTerminal = true;
    const CliRun set = Run({"set", PathOf("ONE.SAV"), "--gold", "1"});
    ASSERT_EQ(set.exitCode, 0);
    ASSERT_THAT(Sets(), SizeIs(1));
    EXPECT_EQ(set.err, UndoLine(Sets()[0].Name));

    const CliRun restore = Run({"restore", Sets()[0].Name});
    ASSERT_EQ(restore.exitCode, 0);
    ASSERT_THAT(Sets(), SizeIs(2));
    EXPECT_EQ(restore.err, UndoLine(Sets()[1].Name));

    EXPECT_THAT(Run({"set", PathOf("ONE.SAV"), "--gold", "2", "--dry-run"}).err, IsEmpty());
    configuration.BackupsKept = 0;
    EXPECT_THAT(Run({"set", PathOf("ONE.SAV"), "--gold", "3"}).err, IsEmpty());
}

TEST_F(UndoTest, NotATerminalHearsNothingOnSuccess) {
    EXPECT_THAT(Run({"set", PathOf("ONE.SAV"), "--gold", "1"}).err, IsEmpty());
    EXPECT_THAT(Run({"restore", "latest"}).err, IsEmpty());
}

// latest is the set made last: undoing the second change brings back the first.
TEST_F(UndoTest, RestoreLatestUndoesTheLastChange) {
    ASSERT_EQ(Run({"set", PathOf("ONE.SAV"), "--gold", "1"}).exitCode, 0);
    ASSERT_EQ(Run({"set", PathOf("ONE.SAV"), PathOf("TWO.SAV"), "--gold", "2"}).exitCode, 0);
    const CliRun run = Run({"restore", "latest"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ValueAt(saves.Read("ONE.SAV"), kGoldOffset), 1);
    EXPECT_EQ(ValueAt(saves.Read("TWO.SAV"), kGoldOffset), 400);
}

// Each set says what made it; a set of an older version, whose manifest does not, shows as
// unknown.
TEST_F(UndoTest, BackupsTellWhatMadeEachSet) {
    const std::string older = state.Folder() + "backups/2020-01-01_00-00-00/";
    std::filesystem::create_directories(older);
    WriteFile(older + "manifest.txt", "ardvane backup set 1\nmade 1577836800.000000000\nend 0\n");
    ASSERT_EQ(Run({"set", PathOf("ONE.SAV"), "--gold", "1"}).exitCode, 0);
    ASSERT_EQ(Run({"restore", "latest"}).exitCode, 0);

    const QJsonArray sets = Run({"backups", "--json"}).Json()[u"sets"].toArray();
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(sets[0].toObject()[u"origin"].toString(), u"unknown");
    EXPECT_EQ(sets[1].toObject()[u"origin"].toString(), u"set");
    EXPECT_EQ(sets[2].toObject()[u"origin"].toString(), u"restore");
    const std::string text = Run({"backups"}).out;
    EXPECT_THAT(text, AllOf(HasSubstr("0 savegames  made by unknown"),
                            HasSubstr("1 savegame  made by set\n"),
                            HasSubstr("1 savegame  made by restore\n")));
}

// Keep counts the copies of each savegame: another savegame's set stays, the older copy of the
// same one goes, and the run says so before the undo line. Keep=0 makes no backups and leaves
// the old ones alone.
TEST_F(UndoTest, KeepCountsTheCopiesOfEachSaveGameAndOffLeavesOldSetsAlone) {
    configuration.BackupsKept = 1;
    EXPECT_THAT(Run({"set", PathOf("ONE.SAV"), "--gold", "1"}).err, IsEmpty());
    EXPECT_THAT(Run({"set", PathOf("TWO.SAV"), "--gold", "1"}).err, IsEmpty());
    ASSERT_THAT(Sets(), SizeIs(2));
    const std::string twoSet = Sets()[1].Name;

    errIsTerminal = true;
    const CliRun run = Run({"set", PathOf("ONE.SAV"), "--gold", "2"});
    ASSERT_THAT(Sets(), SizeIs(2));
    EXPECT_EQ(Sets()[0].Name, twoSet);
    EXPECT_EQ(run.err,
              "ardvane-cli: removed 1 old backup set (Keep=1 under [Backups] keeps the newest "
              "copy of each savegame)\n" +
                  UndoLine(Sets()[1].Name));

    errIsTerminal = false;
    configuration.BackupsKept = 0;
    const std::vector<CataloguedSet> before = Sets();
    EXPECT_THAT(Run({"set", PathOf("ONE.SAV"), "--gold", "3"}).err, IsEmpty());
    EXPECT_EQ(Sets(), before);
}

// --dry-run names, file by file, what would be put back and what would be left alone, and
// touches nothing.
TEST_F(UndoTest, RestoreDryRunTellsFileByFile) {
    ASSERT_EQ(Run({"set", PathOf("ONE.SAV"), PathOf("TWO.SAV"), "--gold", "1"}).exitCode, 0);
    const std::string set = Sets()[0].Name;
    std::filesystem::remove(PathOf("ONE.SAV"));
    std::filesystem::remove(PathOf("TWO.SAV"));
    std::filesystem::create_symlink(PathOf("elsewhere"), PathOf("TWO.SAV"));
    Add("THREE.SAV", "Three", 1, 2, 3, LocalTime(2024, 1, 2, 3, 4, 9));

    const CliRun run = Run({"restore", "latest", "--dry-run"});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "backup set " + set + ":\n" + PathOf("ONE.SAV") +
                           "\n    puts back 600 bytes, time 2024-01-02T03:04:05+05:30; makes it "
                           "anew: nothing is there now\n");
    EXPECT_EQ(run.err, "ardvane-cli: '" + PathOf("TWO.SAV") +
                           "' would not be restored: its place holds a link, a folder or another "
                           "kind of file, which is never written through; move it away and "
                           "restore again\n");
    EXPECT_FALSE(std::filesystem::exists(PathOf("ONE.SAV")));
    EXPECT_THAT(Sets(), SizeIs(1));

    Add("ONE.SAV", "One", 7, 7, 7, LocalTime(2024, 1, 2, 3, 4, 5));
    EXPECT_THAT(
        Run({"restore", set, "ONE.SAV", "--dry-run"}).out,
        HasSubstr("; replaces the savegame there, after copying it into a new backup set\n"));
}

// A backups folder that cannot be made is named with the system's reason and the key that turns
// backups off; nothing is written, and nothing guesses at the disk.
TEST_F(UndoTest, ABackupsFolderThatCannotBeMadeIsNamed) {
    const std::string backups = state.Folder() + "backups/";
    backupFiles.failMakeFolder = [&](const std::string& path) { return path == backups; };
    const std::string before = saves.Read("ONE.SAV");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"set", PathOf("ONE.SAV"), "--gold", "1"},
          std::vector<std::string>{"set", saves.Folder(), "--gold", "1"}}) {
        const CliRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr("'" + PathOf("ONE.SAV") +
                                       "' no backup of it could be made, so it was not written\n"));
        EXPECT_THAT(run.err, HasSubstr("ardvane-cli: cannot make the folder '" + backups +
                                       "' for the backup set: Permission denied; to go on "
                                       "without backups, set Keep=0 under [Backups]"));
        EXPECT_THAT(run.err, Not(HasSubstr("room")));
        EXPECT_EQ(saves.Read("ONE.SAV"), before);
    }
}

}  // namespace
}  // namespace ardvane::testing
