/*
 * Tests that one WriteChangedSaveGames call across two folders, each holding a savegame named
 * SAME.SAV, backs both up into a single set and writes each. The fixture writes the same patterned
 * savegame into both folders and scans them. Save passes both folders with their lists and ports,
 * the system's file access and a FailingBackupFiles, so a test can make chosen copies or flushes
 * fail. The result is one list of unwritten savegames per folder, in the order the folders were
 * given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/backup/backup_catalogue.h"
#include "store/configuration.h"
#include "store/field_writer.h"
#include "tests/store/changed_folder.h"
#include "tests/support/failing_backup_files.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::ChangedFolder;
using ::testing::ElementsAre;
using testing::FailingBackupFiles;
using ::testing::IsEmpty;
using testing::NotWritten;
using testing::PatternedSaveGame;
using testing::TempFolder;

// Two folders holding a savegame of the same name each, saved in one write.
class WriteAcrossFoldersTest : public ::testing::Test {
  protected:
    WriteAcrossFoldersTest() {
        for (ChangedFolder* folder : {&first, &second}) {
            folder->folder.Write("SAME.SAV", PatternedSaveGame());
            folder->Scan();
        }
    }

    std::vector<std::vector<NotWrittenSaveGame>> Save() {
        const std::vector<SaveGamesToWrite> folders{
            {first.list, first.folder.Folder(), first.port},
            {second.list, second.folder.Folder(), second.port}};
        return WriteChangedSaveGames(
            folders, FieldOffsets{}, SystemFileAccess(),
            BackupOptions{backups.Folder(), kDefaultBackupsKept, &backupFiles});
    }

    // Each folder's savegame gets its own value, "First" or "Second". The tests look for that
    // value at the start of the written file to tell which folder's write landed.
    ChangedFolder first{{"SAME.SAV"}, {"First"}};
    ChangedFolder second{{"SAME.SAV"}, {"Second"}};
    TempFolder backups;
    FailingBackupFiles backupFiles;
};

TEST_F(WriteAcrossFoldersTest, OneSetNamesEachCopysFolderAndEverySaveGameIsWritten) {
    EXPECT_THAT(Save(), ElementsAre(IsEmpty(), IsEmpty()));
    const std::vector<CataloguedSet> sets = CatalogueBackupSets(backups.Folder());
    ASSERT_EQ(sets.size(), 1u);
    const auto& files = sets[0].Manifest.Files;
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].Folder, first.folder.Folder());
    EXPECT_EQ(files[1].Folder, second.folder.Folder());
    EXPECT_EQ(files[0].FileName, "SAME.SAV");
    EXPECT_EQ(files[1].FileName, "SAME.SAV");
    // Both copies sit in one set folder, so they need stored names that differ even though their
    // file names are the same.
    EXPECT_NE(files[0].StoredName, files[1].StoredName);
    EXPECT_TRUE(first.folder.Read("SAME.SAV").starts_with("First\x1A"));
    EXPECT_TRUE(second.folder.Read("SAME.SAV").starts_with("Second\x1A"));
    EXPECT_FALSE(first.list.ValuesChanged());
    EXPECT_FALSE(second.list.ValuesChanged());
}

TEST_F(WriteAcrossFoldersTest, ACopyThatFailsInOneFolderKeepsOnlyThatSaveGameUnwritten) {
    // The log holds the copy being made: only the second copy fails.
    std::vector<std::string> log;
    backupFiles.log = &log;
    // At the first copy the log holds one entry and the copy goes through. At the second copy it
    // holds two, so that copy fails.
    backupFiles.failCopy = [&log](const std::string&) { return log.size() > 1; };
    EXPECT_THAT(Save(), ElementsAre(IsEmpty(), ElementsAre(NotWritten(
                                                   "SAME.SAV", NotWrittenReason::BackupFailed))));
    EXPECT_TRUE(first.folder.Read("SAME.SAV").starts_with("First\x1A"));
    // The second folder's savegame keeps its bytes and its pending change, while the first folder
    // is still written.
    EXPECT_EQ(second.folder.Read("SAME.SAV"), PatternedSaveGame());
    EXPECT_TRUE(second.list.ValuesChanged());
}

TEST_F(WriteAcrossFoldersTest, ASetThatCannotBeFinishedLeavesEveryFolderUnwritten) {
    // With every flush failing, no set is ever complete. Neither folder is written, and the part
    // of the set already made is removed, so the catalogue is empty.
    backupFiles.failFlush = [](const std::string&) { return true; };
    const auto failed = ElementsAre(NotWritten("SAME.SAV", NotWrittenReason::BackupFailed));
    EXPECT_THAT(Save(), ElementsAre(failed, failed));
    EXPECT_EQ(first.folder.Read("SAME.SAV"), PatternedSaveGame());
    EXPECT_EQ(second.folder.Read("SAME.SAV"), PatternedSaveGame());
    EXPECT_THAT(CatalogueBackupSets(backups.Folder()), IsEmpty());
}

}  // namespace
}  // namespace ardvane
