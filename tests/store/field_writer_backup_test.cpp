#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/backup/backup_manifest.h"
#include "store/field_writer.h"
#include "tests/store/changed_folder.h"
#include "tests/support/failing_backup_files.h"
#include "tests/support/failing_file_access.h"
#include "tests/support/file_bytes.h"
#include "tests/support/savegame_bytes.h"
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::ChangedFolder;
using ::testing::ElementsAre;
using testing::FailingBackupFiles;
using testing::FailingFileAccess;
using ::testing::IsEmpty;
using testing::NotWritten;
using testing::Patched;
using testing::PatternedSaveGame;
using testing::ReadFile;
using ::testing::SizeIs;
using testing::TempFolder;
using WriteFault = FailingFileAccess::WriteFault;

// Changed savegames of patterned bytes, each with a modification time of its own to the
// nanosecond, saved with backups into a state folder of the test's own.
class SaveWithBackupsTest : public ::testing::Test {
  protected:
    explicit SaveWithBackupsTest(std::vector<std::string> fileNames = {"A.SAV", "B.SAV", "C.SAV"})
        : saved(fileNames, fileNames) {
        for (std::size_t k = 0; k < fileNames.size(); ++k) {
            saved.folder.Write(fileNames[k], PatternedSaveGame(600 + k));
            SetModified(fileNames[k], ModifiedAt(k));
        }
    }

    static TimeStamp ModifiedAt(std::size_t k) {
        return {1'700'000'000 + static_cast<std::int64_t>(k) * 60, 100 + static_cast<int>(k)};
    }
    void SetModified(const std::string& fileName, TimeStamp time) const {
        const timespec times[2] = {{0, UTIME_OMIT}, {time.Seconds, time.Nanoseconds}};
        utimensat(AT_FDCWD, saved.folder.PathOf(fileName).c_str(), times, 0);
    }

    std::vector<NotWrittenSaveGame> Save() { return saved.Save({}, files, Options()); }
    BackupOptions Options() { return {backups, keep, &backupFiles}; }
    BackupOptions WithReport(BackupReport& report) {
        BackupOptions options = Options();
        options.Origin = BackupOrigin::Set;
        options.Report = &report;
        return options;
    }

    // The set folders, in the order of their names.
    std::vector<std::string> Sets() const {
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(backups, error)) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        std::vector<std::string> sets;
        for (const std::string& name : names) {
            sets.push_back(backups + name + "/");
        }
        return sets;
    }
    BackupManifest OnlySetManifest() const {
        const std::vector<std::string> sets = Sets();
        EXPECT_THAT(sets, SizeIs(1));
        return sets.empty() ? BackupManifest{} : ReadManifest(sets[0]).value_or(BackupManifest{});
    }
    BackedUpFile Kept(std::size_t k, const std::string& fileName) const {
        return {fileName, saved.folder.Folder(), fileName, ModifiedAt(k)};
    }
    bool Written(const std::string& fileName) const {
        return saved.folder.Read(fileName).substr(0, fileName.size() + 1) == fileName + "\x1a";
    }

    ChangedFolder saved;
    TempFolder state;
    std::string backups = state.Folder() + "backups/";
    int keep = 20;
    FailingFileAccess files;
    FailingBackupFiles backupFiles;
};

// The set holds each savegame that was written, as it was before, with its time to the
// nanosecond; the manifest says where each came from. Unchanged savegames are not copied.
TEST_F(SaveWithBackupsTest, BacksUpEverySaveGameItWrites) {
    saved.list.Entry(2).Changed = false;

    EXPECT_THAT(Save(), IsEmpty());

    const BackupManifest manifest = OnlySetManifest();
    EXPECT_THAT(manifest.Files, ElementsAre(Kept(0, "A.SAV"), Kept(2, "C.SAV")));
    EXPECT_EQ(ReadFile(Sets()[0] + "A.SAV"), PatternedSaveGame(600));
    EXPECT_EQ(ReadFile(Sets()[0] + "C.SAV"), PatternedSaveGame(602));
    EXPECT_TRUE(Written("A.SAV"));
    EXPECT_FALSE(Written("B.SAV"));
    EXPECT_TRUE(Written("C.SAV"));
    EXPECT_FALSE(saved.list.ValuesChanged());
    EXPECT_THAT(files.openFiles, IsEmpty());
}

// Every copy and the manifest, under a name of its own until then, are flushed with the set's
// folder, and the manifest gets its name, before the first byte is written in place; no
// savegame is held open meanwhile, however many there are.
TEST_F(SaveWithBackupsTest, EveryBackupIsOnDiskBeforeTheFirstWrite) {
    std::vector<std::string> log;
    backupFiles.log = &log;
    files.writeFault = [&](const std::string& path, std::int64_t) {
        log.push_back("write in place " + path);
        return WriteFault::None;
    };
    std::size_t openAtFlush = 99;
    backupFiles.onFlush = [&] { openAtFlush = std::min(openAtFlush, files.openFiles.size()); };

    EXPECT_THAT(Save(), IsEmpty());

    ASSERT_THAT(Sets(), SizeIs(1));
    const std::string set = Sets()[0];
    const auto firstWrite = std::ranges::find_if(
        log, [](const std::string& call) { return call.starts_with("write in place "); });
    EXPECT_THAT(std::vector(log.begin(), firstWrite),
                ElementsAre("copy " + set + "A.SAV", "copy " + set + "B.SAV",
                            "copy " + set + "C.SAV", "write " + set + "manifest.txt.new",
                            "flush " + set + "A.SAV", "flush " + set + "B.SAV",
                            "flush " + set + "C.SAV", "flush " + set + "manifest.txt.new",
                            "flush " + set, "rename " + set + "manifest.txt.new to manifest.txt"));
    EXPECT_EQ(openAtFlush, 0u);
}

// Reading a savegame for its backup leaves its last-access time as it was. Each one was last
// read long ago, so that a mount with relatime would still move it at a read.
TEST_F(SaveWithBackupsTest, LeavesTheLastAccessTimesAlone) {
    const timespec longAgo{1'000'000'000, 500};
    for (const char* fileName : {"A.SAV", "B.SAV", "C.SAV"}) {
        const timespec times[2] = {longAgo, {0, UTIME_OMIT}};
        ASSERT_EQ(utimensat(AT_FDCWD, saved.folder.PathOf(fileName).c_str(), times, 0), 0);
    }

    EXPECT_THAT(Save(), IsEmpty());

    ASSERT_THAT(OnlySetManifest().Files, SizeIs(3));
    for (const std::string fileName : {"A.SAV", "B.SAV", "C.SAV"}) {
        struct stat status {};
        ASSERT_EQ(stat(saved.folder.PathOf(fileName).c_str(), &status), 0);
        EXPECT_EQ(status.st_atim.tv_sec, longAgo.tv_sec) << fileName;
        EXPECT_EQ(status.st_atim.tv_nsec, longAgo.tv_nsec) << fileName;
        EXPECT_TRUE(Written(fileName)) << fileName;
    }
}

// The savegame keeps its bytes and its changes and is reported; the others are written.
TEST_F(SaveWithBackupsTest, ASaveGameThatCannotBeCopiedIsNotWritten) {
    backupFiles.failCopy = [](const std::string& path) { return path.ends_with("/B.SAV"); };

    EXPECT_THAT(Save(), ElementsAre(NotWritten("B.SAV", NotWrittenReason::BackupFailed)));

    EXPECT_EQ(saved.folder.Read("B.SAV"), PatternedSaveGame(601));
    EXPECT_TRUE(saved.list.Entry(2).Changed);
    EXPECT_TRUE(saved.list.ValuesChanged());
    EXPECT_TRUE(Written("A.SAV"));
    EXPECT_TRUE(Written("C.SAV"));
    EXPECT_THAT(OnlySetManifest().Files, ElementsAre(Kept(0, "A.SAV"), Kept(2, "C.SAV")));
}

// The command that asked for the save learns the set made, and the set says what made it.
TEST_F(SaveWithBackupsTest, ReportsTheSetItMade) {
    BackupReport report;

    EXPECT_THAT(saved.Save({}, files, WithReport(report)), IsEmpty());

    ASSERT_THAT(Sets(), SizeIs(1));
    EXPECT_EQ(backups + report.MadeSet + "/", Sets()[0]);
    EXPECT_EQ(OnlySetManifest().Origin, BackupOrigin::Set);
    EXPECT_EQ(report.Failure, std::nullopt);
}

// ... or the folder the system refused to make, and why, so it can be named to the user.
TEST_F(SaveWithBackupsTest, ReportsTheFolderThatCouldNotBeMade) {
    backupFiles.failMakeFolder = [this](const std::string& path) { return path == backups; };
    backupFiles.makeFolderError = EROFS;
    BackupReport report;

    EXPECT_THAT(saved.Save({}, files, WithReport(report)), SizeIs(3));

    EXPECT_EQ(report.MadeSet, "");
    EXPECT_EQ(report.Failure, (FolderFailure{backups, EROFS}));
}

struct SetFault : testing::TableRow {
    void (*inject)(FailingBackupFiles& backupFiles, const std::string& backups);
};

class SetFaultTest : public SaveWithBackupsTest, public ::testing::WithParamInterface<SetFault> {};

// Without a whole set on disk nothing is written, and what was made of the set goes again.
TEST_P(SetFaultTest, NoSaveGameIsWritten) {
    GetParam().inject(backupFiles, backups);

    EXPECT_THAT(Save(), ElementsAre(NotWritten("A.SAV", NotWrittenReason::BackupFailed),
                                    NotWritten("B.SAV", NotWrittenReason::BackupFailed),
                                    NotWritten("C.SAV", NotWrittenReason::BackupFailed)));

    EXPECT_EQ(saved.folder.Read("A.SAV"), PatternedSaveGame(600));
    EXPECT_EQ(saved.folder.Read("C.SAV"), PatternedSaveGame(602));
    EXPECT_EQ(files.writes, 0);
    EXPECT_TRUE(saved.list.ValuesChanged());
    EXPECT_THAT(Sets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SetFaultTest,
    ::testing::Values(SetFault{"BackupsFolderCannotBeMade",
                               [](FailingBackupFiles& backupFiles, const std::string& backups) {
                                   backupFiles.failMakeFolder = [backups](const std::string& path) {
                                       return path == backups;
                                   };
                               }},
                      SetFault{"SetFolderCannotBeMade",
                               [](FailingBackupFiles& backupFiles, const std::string& backups) {
                                   backupFiles.failMakeFolder = [backups](const std::string& path) {
                                       return path.starts_with(backups) && path != backups;
                                   };
                               }},
                      SetFault{"NoCopyCanBeMade",
                               [](FailingBackupFiles& backupFiles, const std::string&) {
                                   backupFiles.failCopy = [](const std::string&) { return true; };
                               }},
                      SetFault{"ManifestCannotBeWritten",
                               [](FailingBackupFiles& backupFiles, const std::string&) {
                                   backupFiles.failWriteFile = true;
                               }},
                      SetFault{"ACopysFlushFails",
                               [](FailingBackupFiles& backupFiles, const std::string&) {
                                   backupFiles.failFlush = [](const std::string& path) {
                                       return path.ends_with("/B.SAV");
                                   };
                               }},
                      SetFault{"TheManifestsFlushFails",
                               [](FailingBackupFiles& backupFiles, const std::string&) {
                                   backupFiles.failFlush = [](const std::string& path) {
                                       return path.ends_with("/manifest.txt.new");
                                   };
                               }},
                      SetFault{"TheManifestCannotBeNamed",
                               [](FailingBackupFiles& backupFiles, const std::string&) {
                                   backupFiles.failFlush = [](const std::string& path) {
                                       return path.ends_with("/manifest.txt");
                                   };
                               }},
                      SetFault{"TheSetFoldersFlushFails",
                               [](FailingBackupFiles& backupFiles, const std::string&) {
                                   backupFiles.failFlush = [](const std::string& path) {
                                       return path.ends_with('/');
                                   };
                               }}),
    testing::RowId());

class SaveWithBackupsOfManyKindsTest : public SaveWithBackupsTest {
  protected:
    SaveWithBackupsOfManyKindsTest()
        : SaveWithBackupsTest(
              {"gone.SAV", "locked.SAV", "stale.SAV", "nocopy.SAV", "badwrite.SAV", "ok.SAV"}) {}
};

// Every reason in list order, whichever pass found it; only the savegames about to be written
// are copied.
TEST_F(SaveWithBackupsOfManyKindsTest, ReportsEveryReasonInListOrder) {
    saved.Scan();
    std::filesystem::remove(saved.folder.PathOf("gone.SAV"));
    SetModified("stale.SAV", {1'800'000'000, 0});
    files.failOpenForWriting.insert("locked.SAV");
    backupFiles.failCopy = [](const std::string& path) { return path.ends_with("/nocopy.SAV"); };
    files.writeFault = [&](const std::string& path, std::int64_t) {
        return path == saved.folder.PathOf("badwrite.SAV") ? WriteFault::Fails : WriteFault::None;
    };

    EXPECT_THAT(Save(), ElementsAre(NotWritten("gone.SAV", NotWrittenReason::NotARegularFile),
                                    NotWritten("locked.SAV", NotWrittenReason::CannotOpen),
                                    NotWritten("stale.SAV", NotWrittenReason::ChangedOnDisk),
                                    NotWritten("nocopy.SAV", NotWrittenReason::BackupFailed),
                                    NotWritten("badwrite.SAV", NotWrittenReason::WriteFailed)));

    EXPECT_THAT(OnlySetManifest().Files, ElementsAre(Kept(4, "badwrite.SAV"), Kept(5, "ok.SAV")));
    EXPECT_TRUE(Written("ok.SAV"));
    EXPECT_THAT(files.openFiles, IsEmpty());
}

// The game wrote a savegame after its copy was made: the stale check before the write still
// keeps the game's bytes, and the set keeps the bytes as they were read.
TEST_F(SaveWithBackupsTest, ASaveGameChangedAfterItsBackupIsNotWrittenOver) {
    const std::string theirs = Patched(PatternedSaveGame(601), 0, "Theirs\x1a");
    backupFiles.onFlush = [&] { saved.folder.Write("B.SAV", theirs); };

    EXPECT_THAT(Save(), ElementsAre(NotWritten("B.SAV", NotWrittenReason::ChangedOnDisk)));

    EXPECT_EQ(saved.folder.Read("B.SAV"), theirs);
    EXPECT_EQ(ReadFile(Sets()[0] + "B.SAV"), PatternedSaveGame(601));
    EXPECT_TRUE(Written("A.SAV"));
}

TEST_F(SaveWithBackupsTest, NoSetWhenNoSaveGameIsAboutToBeWritten) {
    saved.list.Entry(1).Changed = false;
    saved.list.Entry(3).Changed = false;
    saved.Scan();
    std::filesystem::remove(saved.folder.PathOf("B.SAV"));

    EXPECT_THAT(Save(), ElementsAre(NotWritten("B.SAV", NotWrittenReason::NotARegularFile)));

    EXPECT_FALSE(std::filesystem::exists(backups));
}

TEST_F(SaveWithBackupsTest, KeepZeroMakesNoBackups) {
    keep = 0;

    EXPECT_THAT(Save(), IsEmpty());

    EXPECT_TRUE(Written("B.SAV"));
    EXPECT_FALSE(std::filesystem::exists(backups));
}

// Each Save makes a set of its own, also within one second, holding the bytes that Save wrote
// over.
TEST_F(SaveWithBackupsTest, EverySaveMakesItsOwnSet) {
    EXPECT_THAT(Save(), IsEmpty());
    saved.list.Entry(1).Changed = true;
    saved.port.items[0] = "Second";
    EXPECT_THAT(Save(), IsEmpty());

    // Set names sort by the time they were made.
    const std::vector<std::string> sets = Sets();
    ASSERT_THAT(sets, SizeIs(2));
    EXPECT_EQ(ReadFile(sets[0] + "A.SAV"), PatternedSaveGame(600));
    EXPECT_EQ(ReadFile(sets[1] + "A.SAV").substr(0, 6), "A.SAV\x1a");
    EXPECT_THAT(ReadManifest(sets[1])->Files,
                ElementsAre(::testing::Field(&BackedUpFile::FileName, "A.SAV")));
    EXPECT_EQ(saved.folder.Read("A.SAV").substr(0, 7), "Second\x1a");
}

// Once the savegames are written (removing sets can take long), only the sets holding the
// newest Keep copies of a savegame stay, the new one among them, and the report tells how many
// went.
TEST_F(SaveWithBackupsTest, KeepsTheSetsOfTheNewestCopies) {
    keep = 2;
    for (const char* name : {"old-1", "old-2", "old-3"}) {
        std::filesystem::create_directories(backups + name);
        std::ofstream(backups + name + "/manifest.txt")
            << ManifestText({{1'000'000'000 + name[4], 0}, {Kept(0, "A.SAV")}});
    }
    std::size_t setsAtFirstWrite = 0;
    files.writeFault = [&](const std::string&, std::int64_t) {
        setsAtFirstWrite = setsAtFirstWrite > 0 ? setsAtFirstWrite : Sets().size();
        return WriteFault::None;
    };

    BackupReport report;
    EXPECT_THAT(saved.Save({}, files, WithReport(report)), IsEmpty());

    EXPECT_EQ(setsAtFirstWrite, 4u);
    EXPECT_EQ(report.RemovedSets, 2u);

    const std::vector<std::string> sets = Sets();
    ASSERT_THAT(sets, SizeIs(2));
    EXPECT_EQ(sets[1], backups + "old-3/");
    EXPECT_THAT(ReadManifest(sets[0])->Files, SizeIs(3));
}

}  // namespace
}  // namespace ardvane
