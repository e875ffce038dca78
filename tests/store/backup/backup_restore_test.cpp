/*
 * Tests restoring a savegame from a backup set. The fixture builds one finished set from a
 * savegame with a known modified time, then overwrites that savegame with longer bytes, so each
 * test starts with a place that differs from the copy. RestoreBackedUpFiles copies the set's bytes
 * and time back; when Keep is above zero it first backs up what it replaces into a new set of
 * origin Restore. RestoreProblem is the check made beforehand and must give the same reason as the
 * restore. FailingFileAccess and FailingBackupFiles inject failures by path, and the last test
 * checks the order of the catalogue.
 */
#include "store/backup/backup_restore.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "store/backup/backup_catalogue.h"
#include "store/backup/backup_set.h"
#include "store/file_handle.h"
#include "tests/support/failing_backup_files.h"
#include "tests/support/failing_file_access.h"
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using ::testing::ElementsAre;
using testing::FailingBackupFiles;
using testing::FailingFileAccess;
using ::testing::IsEmpty;
using testing::TempFolder;

// The nanoseconds are non-zero, so the check after a restore shows that the time is carried to the
// nanosecond and not only to the second.
constexpr TimeStamp kSavedTime{1'600'000'000, 123'456'789};
const std::string kSaved = "the bytes the set saved";

TimeStamp ModifiedOf(const std::string& path) {
    struct stat status {};
    // lstat reports a link at the place as the link itself; if the call fails, the status stays
    // zeroed.
    lstat(path.c_str(), &status);
    return TimeStampOf(status.st_mtim);
}

// A backup set holding one savegame of a folder, and the savegame since changed on disk.
class RestoreTest : public ::testing::Test {
  protected:
    RestoreTest() {
        folder.Write("GAME.SAV", kSaved);
        // UTIME_OMIT in the access slot changes only the modified time, to kSavedTime.
        const timespec times[2] = {{0, UTIME_OMIT}, {kSavedTime.Seconds, kSavedTime.Nanoseconds}};
        utimensat(AT_FDCWD, folder.PathOf("GAME.SAV").c_str(), times, 0);
        // The set goes through backupFiles, so tests that set its fail hooks later reach the same
        // object the restore uses.
        auto set = BackupSet::Make(backups.Folder(), backupFiles, {1'700'000'000, 0});
        const FileHandle savegame(files, files.OpenForReading(folder.PathOf("GAME.SAV")));
        EXPECT_TRUE(set && set->Add(savegame.Descriptor(), folder.Folder(), "GAME.SAV"));
        // Without Finish the set has no manifest and would not be catalogued, as the last test
        // shows.
        EXPECT_TRUE(set->Finish());
        // These are the set's folder, with its trailing slash, and its file list: the two inputs
        // RestoreBackedUpFiles takes.
        setFolder = set->Folder();
        saved = set->Manifest().Files;
        // The new bytes are longer than kSaved, so a restore that failed to truncate would leave
        // trailing bytes and fail the comparison.
        folder.Write("GAME.SAV", "written later, and longer than what the set saved");
    }

    std::vector<NotRestoredFile> Restore(int keep = kDefaultBackupsKeptForTests) {
        // These are the options for the set that keeps what the restore replaces; a Keep of 0
        // turns that backup off.
        return RestoreBackedUpFiles(setFolder, saved, files,
                                    {.Folder = backups.Folder(),
                                     .Keep = keep,
                                     .Files = &backupFiles,
                                     .Origin = BackupOrigin::Restore});
    }
    std::string Place() const { return folder.PathOf("GAME.SAV"); }
    // The sets other than the one restored from.
    std::vector<CataloguedSet> NewSets() const {
        // Catalogue names are bare, so each is rebuilt as the backups folder plus name plus '/',
        // which matches setFolder's form and drops the original set.
        std::vector<CataloguedSet> sets = CatalogueBackupSets(backups.Folder());
        std::erase_if(sets, [&](const CataloguedSet& set) {
            return backups.Folder() + set.Name + "/" == setFolder;
        });
        return sets;
    }

    // This is large enough that no test's sets are pruned unless the test passes a smaller keep.
    static constexpr int kDefaultBackupsKeptForTests = 20;
    TempFolder folder;
    TempFolder backups;
    FailingFileAccess files;
    FailingBackupFiles backupFiles;
    std::string setFolder;
    std::vector<BackedUpFile> saved;
};

TEST_F(RestoreTest, CopiesTheBytesAndTheSavedTimeBackAfterBackingUpWhatItReplaces) {
    // With nothing wrong, the restore brings back bytes and time, and exactly one new set of
    // origin Restore holds the overwritten bytes under the folder and name they came from.
    EXPECT_EQ(RestoreProblem(setFolder, saved[0], files), std::nullopt);
    EXPECT_THAT(Restore(), IsEmpty());
    EXPECT_EQ(folder.Read("GAME.SAV"), kSaved);
    EXPECT_EQ(ModifiedOf(Place()), kSavedTime);
    const std::vector<CataloguedSet> sets = NewSets();
    ASSERT_EQ(sets.size(), 1u);
    ASSERT_EQ(sets[0].Manifest.Files.size(), 1u);
    EXPECT_EQ(sets[0].Manifest.Origin, BackupOrigin::Restore);
    const BackedUpFile& replaced = sets[0].Manifest.Files[0];
    EXPECT_EQ(replaced.Folder, folder.Folder());
    EXPECT_EQ(replaced.FileName, "GAME.SAV");
    std::ifstream copy(backups.Folder() + sets[0].Name + "/" + replaced.StoredName);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}),
              "written later, and longer than what the set saved");
}

TEST_F(RestoreTest, WithBackupsOffMakesNoSet) {
    // Keep 0 turns off the backup of the replaced bytes, but the restore itself still happens.
    EXPECT_THAT(Restore(0), IsEmpty());
    EXPECT_EQ(folder.Read("GAME.SAV"), kSaved);
    EXPECT_THAT(NewSets(), IsEmpty());
}

TEST_F(RestoreTest, KeepingOneSetRemovesTheRestoredSetOnlyOnceItsCopyIsBack) {
    // With Keep 1 the new set of replaced bytes is the newest copy of GAME.SAV, so the set
    // restored from is pruned; the bytes being back shows the prune comes after the copy.
    EXPECT_THAT(Restore(1), IsEmpty());
    EXPECT_EQ(folder.Read("GAME.SAV"), kSaved);
    EXPECT_FALSE(std::filesystem::exists(setFolder));
    EXPECT_EQ(NewSets().size(), 1u);
}

TEST_F(RestoreTest, MakesAGoneSaveGameAnewWithNothingToBackUp) {
    // With nothing at the place there is nothing to back up, so no new set appears, yet the file
    // is made with the saved time.
    std::filesystem::remove(Place());
    EXPECT_THAT(Restore(), IsEmpty());
    EXPECT_EQ(folder.Read("GAME.SAV"), kSaved);
    EXPECT_EQ(ModifiedOf(Place()), kSavedTime);
    EXPECT_THAT(NewSets(), IsEmpty());
}

struct PlaceCase : testing::TableRow {
    // make turns the emptied place into something else; it is given the place and a path outside
    // the folder that a link can point to.
    std::function<void(const std::string& place, const std::string& folder)> make;
    // reason is what both the check beforehand and the restore must report.
    NotRestoredReason reason;
};

class RestorePlaceTest : public RestoreTest, public ::testing::WithParamInterface<PlaceCase> {};

// Whatever now holds the place stays as it is, and nothing is backed up. The check beforehand
// tells the same reason.
TEST_P(RestorePlaceTest, LeavesAPlaceThatCannotTakeTheSaveGameAlone) {
    const std::string other = backups.Folder() + "elsewhere";
    // The Link row points at this file, and its unchanged contents afterwards show the link was
    // not followed.
    std::ofstream(other) << "not to be touched";
    std::filesystem::remove(Place());
    GetParam().make(Place(), other);
    EXPECT_EQ(RestoreProblem(setFolder, saved[0], files), GetParam().reason);
    EXPECT_THAT(Restore(), ElementsAre(NotRestoredFile{saved[0], GetParam().reason}));
    std::ifstream kept(other);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not to be touched");
    EXPECT_THAT(NewSets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Places, RestorePlaceTest,
    ::testing::Values(PlaceCase{"Link",
                                [](const std::string& place, const std::string& other) {
                                    std::filesystem::create_symlink(other, place);
                                },
                                NotRestoredReason::NotARegularFile},
                      PlaceCase{"Fifo",
                                [](const std::string& place, const std::string&) {
                                    mkfifo(place.c_str(), 0600);
                                },
                                NotRestoredReason::NotARegularFile},
                      PlaceCase{"Folder",
                                [](const std::string& place, const std::string&) {
                                    std::filesystem::create_directory(place);
                                },
                                NotRestoredReason::NotARegularFile},
                      PlaceCase{"FolderGone",
                                [](const std::string& place, const std::string&) {
                                    // Cutting the place at its last slash gives the savegame's
                                    // folder, which is then removed whole.
                                    std::filesystem::remove_all(place.substr(0, place.rfind('/')));
                                },
                                NotRestoredReason::FolderMissing}),
    testing::RowId());

TEST_F(RestoreTest, ASaveGameThatCannotBeMadeAnewIsReported) {
    std::filesystem::remove(Place());
    // Creating GAME.SAV is refused, so making the savegame anew fails and nothing is left at the
    // place.
    files.failCreate = {"GAME.SAV"};
    EXPECT_THAT(Restore(), ElementsAre(NotRestoredFile{saved[0], NotRestoredReason::CannotOpen}));
    EXPECT_FALSE(std::filesystem::exists(Place()));
}

TEST_F(RestoreTest, ASaveGameWhoseBackupFailsIsLeftAlone) {
    // Every backup copy fails, so a savegame that could not first be backed up is not overwritten.
    backupFiles.failCopy = [](const std::string&) { return true; };
    EXPECT_THAT(Restore(), ElementsAre(NotRestoredFile{saved[0], NotRestoredReason::BackupFailed}));
    EXPECT_EQ(folder.Read("GAME.SAV"), "written later, and longer than what the set saved");
}

TEST_F(RestoreTest, AFailedWriteInPlaceIsReported) {
    // Only writes to the place are cut short; writes to every other path go through.
    files.writeFault = [&](const std::string& path, std::int64_t) {
        return path == Place() ? FailingFileAccess::WriteFault::Short
                               : FailingFileAccess::WriteFault::None;
    };
    EXPECT_THAT(Restore(), ElementsAre(NotRestoredFile{saved[0], NotRestoredReason::WriteFailed}));
}

TEST_F(RestoreTest, ACopyGoneFromTheSetIsReported) {
    // With the stored copy gone, the check and the restore report the same reason and the savegame
    // keeps its later bytes.
    std::filesystem::remove(setFolder + saved[0].StoredName);
    EXPECT_EQ(RestoreProblem(setFolder, saved[0], files), NotRestoredReason::CopyUnreadable);
    EXPECT_THAT(Restore(),
                ElementsAre(NotRestoredFile{saved[0], NotRestoredReason::CopyUnreadable}));
    EXPECT_EQ(folder.Read("GAME.SAV"), "written later, and longer than what the set saved");
}

TEST(CatalogueBackupSets, ListsFinishedSetsOldestFirstAndLeavesOutUnfinishedOnes) {
    const TempFolder backups;
    // The sets are made out of time order, so catalogue order must come from the made times.
    for (const std::int64_t made : {1'700'000'300, 1'700'000'100, 1'700'000'200}) {
        auto set = BackupSet::Make(backups.Folder(), SystemBackupFiles(), {made, 0});
        ASSERT_TRUE(set && set->Finish());
    }
    // This set is the oldest but is never finished, so it has no manifest and must be left out.
    ASSERT_TRUE(BackupSet::Make(backups.Folder(), SystemBackupFiles(), {1'700'000'000, 0}));
    std::vector<std::int64_t> made;
    for (const CataloguedSet& set : CatalogueBackupSets(backups.Folder())) {
        made.push_back(set.Manifest.Made.Seconds);
    }
    EXPECT_THAT(made, ElementsAre(1'700'000'100, 1'700'000'200, 1'700'000'300));
}

}  // namespace
}  // namespace ardvane
