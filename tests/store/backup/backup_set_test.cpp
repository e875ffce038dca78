#include "store/backup/backup_set.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "store/backup/backup_manifest.h"
#include "tests/support/failing_backup_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_times.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using ::testing::ElementsAre;
using testing::FailingBackupFiles;
using ::testing::IsEmpty;
using testing::LocalTime;
using testing::ReadFile;
using testing::TempFolder;

// 2024-03-01 12:34:56 local time and a little.
TimeStamp SampleTime() {
    return {LocalTime(2024, 3, 1, 12, 34, 56), 250'000'000};
}

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

// An open savegame of a folder, as the writer holds it.
class OpenSaveGame {
  public:
    OpenSaveGame(const TempFolder& folder, const std::string& name, const std::string& bytes,
                 TimeStamp modified, int accessMode = O_RDWR) {
        folder.Write(name, bytes);
        const timespec times[2] = {{1'500'000'000, 777}, {modified.Seconds, modified.Nanoseconds}};
        utimensat(AT_FDCWD, folder.PathOf(name).c_str(), times, 0);
        descriptor_ = open(folder.PathOf(name).c_str(), accessMode);
    }
    ~OpenSaveGame() { close(descriptor_); }
    int Descriptor() const { return descriptor_; }

  private:
    int descriptor_;
};

class BackupSetTest : public ::testing::Test {
  protected:
    TempFolder state;
    TempFolder saves;
    FailingBackupFiles files;
    // Folders above it are missing too.
    std::string backups = state.Folder() + "ardvane/backups/";
};

TEST_F(BackupSetTest, MakesAPrivateFolderNamedForTheLocalTime) {
    const auto set = BackupSet::Make(backups, files, SampleTime());

    ASSERT_TRUE(set);
    EXPECT_EQ(set->Name(), "2024-03-01_12-34-56");
    EXPECT_EQ(set->Folder(), backups + "2024-03-01_12-34-56/");
    EXPECT_TRUE(std::filesystem::is_directory(set->Folder()));
    for (const std::string& folder :
         {state.Folder() + "ardvane/", backups, backups + "2024-03-01_12-34-56/"}) {
        EXPECT_EQ(ModeOf(folder), 0700u) << folder;
    }
    EXPECT_EQ(set->Manifest().Made, SampleTime());
    EXPECT_THAT(set->Manifest().Files, IsEmpty());
    EXPECT_EQ(
        BackupSet::Make(backups, files, SampleTime(), BackupOrigin::Restore)->Manifest().Origin,
        BackupOrigin::Restore);
}

TEST_F(BackupSetTest, SetsOfTheSameSecondGetDistinctNames) {
    std::vector<std::string> names;
    for (int k = 0; k < 3; ++k) {
        const auto set = BackupSet::Make(backups, files, SampleTime());
        ASSERT_TRUE(set);
        names.push_back(set->Name());
    }
    EXPECT_THAT(names, ElementsAre("2024-03-01_12-34-56", "2024-03-01_12-34-56.2",
                                   "2024-03-01_12-34-56.3"));
}

// The folder the system refused is told with its reason, so the user can act on it.
TEST_F(BackupSetTest, NoSetWhenAFolderCannotBeMade) {
    files.makeFolderError = ENOSPC;
    for (const std::string& failing : {backups, backups + "2024-03-01_12-34-56/"}) {
        files.failMakeFolder = [failing](const std::string& path) { return path == failing; };
        FolderFailure failure;
        EXPECT_EQ(BackupSet::Make(backups, files, SampleTime(), BackupOrigin::Set, &failure),
                  std::nullopt)
            << failing;
        EXPECT_EQ(failure, (FolderFailure{failing, ENOSPC}));
    }
    files.failMakeFolder = [](const std::string&) { return false; };
    state.Write("file", "");
    FolderFailure failure;
    EXPECT_EQ(BackupSet::Make(state.Folder() + "file/backups/", files, SampleTime(),
                              BackupOrigin::Set, &failure),
              std::nullopt);
    EXPECT_EQ(failure, (FolderFailure{state.Folder() + "file/backups/", ENOTDIR}));
}

// Each copy holds the savegame's bytes with its times to the nanosecond and only its owner may
// read it; the manifest names where it came from.
TEST_F(BackupSetTest, CopiesSaveGamesWithTheirTimes) {
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);
    const std::string large(200'000, 'x');
    const OpenSaveGame small(saves, "SMALL.SAV", "small bytes", {1'600'000'000, 123'456'789});
    const OpenSaveGame big(saves, "big.sav", large, {1'600'000'100, 1});

    EXPECT_TRUE(set->Add(small.Descriptor(), saves.Folder(), "SMALL.SAV"));
    EXPECT_TRUE(set->Add(big.Descriptor(), saves.Folder(), "big.sav"));

    // Before reading it, which may change its access time.
    const struct stat copy = StatusOf(set->Folder() + "SMALL.SAV");
    EXPECT_EQ(ReadFile(set->Folder() + "SMALL.SAV"), "small bytes");
    EXPECT_EQ(ReadFile(set->Folder() + "big.sav"), large);
    EXPECT_EQ(copy.st_mtim.tv_sec, 1'600'000'000);
    EXPECT_EQ(copy.st_mtim.tv_nsec, 123'456'789);
    EXPECT_EQ(copy.st_atim.tv_sec, 1'500'000'000);
    EXPECT_EQ(copy.st_atim.tv_nsec, 777);
    EXPECT_EQ(copy.st_mode & 07777, 0600u);
    EXPECT_THAT(
        set->Manifest().Files,
        ElementsAre(
            BackedUpFile{"SMALL.SAV", saves.Folder(), "SMALL.SAV", {1'600'000'000, 123'456'789}},
            BackedUpFile{"big.sav", saves.Folder(), "big.sav", {1'600'000'100, 1}}));
}

// Where the kernel cannot copy between the two file systems, the copy goes through a buffer.
TEST_F(BackupSetTest, CopiesFromAnotherFileSystem) {
    if (!std::filesystem::is_directory("/dev/shm")) {
        GTEST_SKIP() << "no /dev/shm";
    }
    std::string pattern = "/dev/shm/ardvane-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string other = pattern + "/";
    std::string bytes(300'000, '\0');
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        bytes[k] = static_cast<char>(k * 7 % 251);
    }
    std::ofstream(other + "A.SAV", std::ios::binary) << bytes;
    const int descriptor = open((other + "A.SAV").c_str(), O_RDWR);
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);

    EXPECT_TRUE(set->Add(descriptor, other, "A.SAV"));

    close(descriptor);
    std::filesystem::remove_all(other);
    EXPECT_EQ(ReadFile(set->Folder() + "A.SAV"), bytes);
}

// A second savegame of one name (from another folder) and a savegame that has the manifest's
// name are kept under names of their own, which the manifest maps back.
TEST_F(BackupSetTest, KeepsEveryCopyUnderADistinctName) {
    TempFolder elsewhere;
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);
    const OpenSaveGame first(saves, "GAME.SAV", "first", {10, 0});
    const OpenSaveGame second(elsewhere, "GAME.SAV", "second", {20, 0});
    const OpenSaveGame third(elsewhere, "GAME.SAV.~2~", "third", {30, 0});
    const OpenSaveGame manifestNamed(saves, "manifest.txt", "fourth", {40, 0});

    EXPECT_TRUE(set->Add(first.Descriptor(), saves.Folder(), "GAME.SAV"));
    EXPECT_TRUE(set->Add(second.Descriptor(), elsewhere.Folder(), "GAME.SAV"));
    EXPECT_TRUE(set->Add(third.Descriptor(), elsewhere.Folder(), "GAME.SAV.~2~"));
    EXPECT_TRUE(set->Add(manifestNamed.Descriptor(), saves.Folder(), "manifest.txt"));
    ASSERT_TRUE(set->Finish());

    const auto manifest = ReadManifest(set->Folder());
    ASSERT_TRUE(manifest);
    EXPECT_THAT(
        manifest->Files,
        ElementsAre(BackedUpFile{"GAME.SAV", saves.Folder(), "GAME.SAV", {10, 0}},
                    BackedUpFile{"GAME.SAV.~2~", elsewhere.Folder(), "GAME.SAV", {20, 0}},
                    BackedUpFile{"GAME.SAV.~2~.~2~", elsewhere.Folder(), "GAME.SAV.~2~", {30, 0}},
                    BackedUpFile{"manifest.txt.~2~", saves.Folder(), "manifest.txt", {40, 0}}));
    for (const BackedUpFile& file : manifest->Files) {
        EXPECT_EQ(ReadFile(set->Folder() + file.StoredName), ReadFile(file.Folder + file.FileName));
    }
}

TEST_F(BackupSetTest, ACopyThatFailsLeavesNothingBehind) {
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);
    const OpenSaveGame injected(saves, "INJECTED.SAV", "bytes", {10, 0});
    const OpenSaveGame unreadable(saves, "UNREAD.SAV", "bytes", {10, 0}, O_WRONLY);
    files.failCopy = [&](const std::string& path) { return path.ends_with("INJECTED.SAV"); };

    EXPECT_FALSE(set->Add(injected.Descriptor(), saves.Folder(), "INJECTED.SAV"));
    EXPECT_FALSE(set->Add(unreadable.Descriptor(), saves.Folder(), "UNREAD.SAV"));

    EXPECT_THAT(set->Manifest().Files, IsEmpty());
    EXPECT_TRUE(std::filesystem::is_empty(set->Folder()));
}

// The manifest is written before the flush, which brings it to disk with the copies.
TEST_F(BackupSetTest, FinishWritesThePrivateManifestAndFlushes) {
    std::vector<std::string> log;
    files.log = &log;
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);
    const OpenSaveGame game(saves, "GAME.SAV", "bytes", {10, 20});
    ASSERT_TRUE(set->Add(game.Descriptor(), saves.Folder(), "GAME.SAV"));

    EXPECT_TRUE(set->Finish());

    EXPECT_THAT(log,
                ElementsAre("copy " + set->Folder() + "GAME.SAV",
                            "write " + set->Folder() + "manifest.txt", "flush " + set->Folder()));
    EXPECT_EQ(ReadManifest(set->Folder()), set->Manifest());
    EXPECT_EQ(ReadSetMadeTime(set->Folder()), SampleTime());
    EXPECT_EQ(ModeOf(set->Folder() + "manifest.txt"), 0600u);
}

TEST_F(BackupSetTest, FinishFailsWhenTheManifestOrTheFlushFails) {
    for (const bool manifestFails : {true, false}) {
        auto set = BackupSet::Make(backups, files, SampleTime());
        ASSERT_TRUE(set);
        files.failWriteFile = manifestFails;
        files.failFlush = !manifestFails;
        EXPECT_FALSE(set->Finish()) << manifestFails;
    }
}

TEST_F(BackupSetTest, DiscardRemovesTheSetWithItsCopies) {
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);
    const OpenSaveGame game(saves, "GAME.SAV", "bytes", {10, 20});
    ASSERT_TRUE(set->Add(game.Descriptor(), saves.Folder(), "GAME.SAV"));

    set->Discard();

    EXPECT_FALSE(std::filesystem::exists(set->Folder()));
    EXPECT_TRUE(std::filesystem::is_directory(backups));
    EXPECT_EQ(saves.Read("GAME.SAV"), "bytes");
}

}  // namespace
}  // namespace ardvane
