/*
 * Tests BackupSet and the system file operations it relies on. Make creates a private, time-named
 * folder under the backups folder, making missing parents, and Add copies an open savegame into it
 * under a distinct stored name with its times, recording a manifest entry. Finish writes the
 * manifest as a draft, flushes the copies, the draft and the folder, then renames the draft;
 * Discard removes the set. FailingBackupFiles logs each step and fails chosen ones, while
 * SystemBackupFiles is checked directly for copying as another user, copying across file systems,
 * and flushing many files under a lowered open-file limit.
 */
#include "store/backup/backup_set.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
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
    // The seconds come from LocalTime with the same fields as the expected folder name, so the
    // name check holds in the zone the test runs in.
    return {LocalTime(2024, 3, 1, 12, 34, 56), 250'000'000};
}

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    // The 07777 mask keeps permission, setuid, setgid and sticky bits and drops the file-type
    // bits, so a folder compares to 0700; a failed stat gives 0.
    return status.st_mode & 07777;
}

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    // Unlike ModeOf, a failed stat here fails the test and names the path.
    EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
    return status;
}

std::size_t OpenDescriptors() {
    const std::filesystem::directory_iterator open("/proc/self/fd");
    // The count includes the descriptor the iterator holds open while it reads, so only counts
    // taken this same way compare.
    return static_cast<std::size_t>(std::distance(begin(open), end(open)));
}

// Lowers how many files the process may hold open while it lives.
class OpenFileLimit {
  public:
    explicit OpenFileLimit(rlim_t files) {
        getrlimit(RLIMIT_NOFILE, &before_);
        rlimit lowered = before_;
        // Only the soft limit is lowered, and min never raises it above its current value; the
        // destructor puts the old limits back.
        lowered.rlim_cur = std::min(files, before_.rlim_cur);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~OpenFileLimit() { setrlimit(RLIMIT_NOFILE, &before_); }
    OpenFileLimit(const OpenFileLimit&) = delete;
    OpenFileLimit& operator=(const OpenFileLimit&) = delete;

  private:
    rlimit before_{};
};

// An open savegame of a folder, as the writer holds it.
class OpenSaveGame {
  public:
    OpenSaveGame(const TempFolder& folder, const std::string& name, const std::string& bytes,
                 TimeStamp modified, int accessMode = O_RDWR) {
        folder.Write(name, bytes);
        // The access time is set to a fixed value and the modified time to the given one, so a
        // copy can be checked against both.
        const timespec times[2] = {{1'500'000'000, 777}, {modified.Seconds, modified.Nanoseconds}};
        utimensat(AT_FDCWD, folder.PathOf(name).c_str(), times, 0);
        // accessMode lets a test open the file write-only so that reading it for a copy fails; the
        // descriptor is -1 if open fails.
        descriptor_ = open(folder.PathOf(name).c_str(), accessMode);
    }
    ~OpenSaveGame() { close(descriptor_); }
    int Descriptor() const { return descriptor_; }

  private:
    int descriptor_;
};

class BackupSetTest : public ::testing::Test {
  protected:
    // state holds the backups folder, which is built two levels deep under it.
    TempFolder state;
    TempFolder saves;
    // Every Make in this fixture goes through files, so a test can fail or log its steps.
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
        // The made parents and the set's own folder must all be 0700, so no other user can list
        // the copies.
        EXPECT_EQ(ModeOf(folder), 0700u) << folder;
    }
    EXPECT_EQ(set->Manifest().Made, SampleTime());
    EXPECT_THAT(set->Manifest().Files, IsEmpty());
    // The origin passed to Make is kept in the manifest.
    EXPECT_EQ(
        BackupSet::Make(backups, files, SampleTime(), BackupOrigin::Restore)->Manifest().Origin,
        BackupOrigin::Restore);
}

TEST_F(BackupSetTest, SetsOfTheSameSecondGetDistinctNames) {
    std::vector<std::string> names;
    // Three sets in one second: the first name has no suffix and later ones get .2 and .3, so no
    // set takes over another's folder.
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
    // Making the failing folder reports ENOSPC. First the backups folder and then the set's folder
    // fail, and each must give no set and a failure naming that folder and errno.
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
    // With no failure injected, a regular file in the path makes the system refuse with ENOTDIR,
    // and the failure names the backups folder asked for.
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
    // A 200,000-byte file goes alongside a short one, and the odd nanoseconds show that times are
    // copied exactly.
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
    // The access time of 1,500,000,000 s and 777 ns set by OpenSaveGame is carried over, and the
    // copy's mode is 0600.
    EXPECT_EQ(copy.st_atim.tv_sec, 1'500'000'000);
    EXPECT_EQ(copy.st_atim.tv_nsec, 777);
    EXPECT_EQ(copy.st_mode & 07777, 0600u);
    // Entries follow the order of Add, and the stored name equals the file name when nothing
    // clashes.
    EXPECT_THAT(
        set->Manifest().Files,
        ElementsAre(
            BackedUpFile{"SMALL.SAV", saves.Folder(), "SMALL.SAV", {1'600'000'000, 123'456'789}},
            BackedUpFile{"big.sav", saves.Folder(), "big.sav", {1'600'000'100, 1}}));
}

// Only a file's owner may read it and leave its last-access time alone; the savegame of another
// user is copied all the same, its access time then moving as at any read.
TEST_F(BackupSetTest, CopiesAnotherUsersSaveGame) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can make a file of another user";
    }
    // This is the uid and gid the child switches to, distinct from the root owner of the file.
    constexpr uid_t kNobody = 65534;
    ASSERT_TRUE(saves.Write("THEIRS.SAV", "their bytes"));
    const TempFolder copies;
    // The folder and file become readable by others so the other user can reach them, and the
    // copies folder is handed to that user so it can write there.
    ASSERT_EQ(chmod(saves.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(saves.PathOf("THEIRS.SAV").c_str(), 0644), 0);
    ASSERT_EQ(chown(copies.Path().c_str(), kNobody, kNobody), 0);

    const pid_t child = fork();
    if (child == 0) {
        // The file is opened while still root, then setgid runs before setuid, since after setuid
        // the group could no longer change; the copy runs as the other user.
        const int theirs = open(saves.PathOf("THEIRS.SAV").c_str(), O_RDONLY);
        const bool copied = setgid(kNobody) == 0 && setuid(kNobody) == 0 && theirs >= 0 &&
                            SystemBackupFiles().CopyFile(theirs, copies.PathOf("THEIRS.SAV"));
        // _exit leaves the child without unwinding, so its copies of the TempFolder destructors do
        // not remove the parent's folders.
        _exit(copied ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    // Exit status 0 means every step in the child succeeded.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(copies.Read("THEIRS.SAV"), "their bytes");
}

// Where the kernel cannot copy between the two file systems, the copy goes through a buffer.
TEST_F(BackupSetTest, CopiesFromAnotherFileSystem) {
    if (!std::filesystem::is_directory("/dev/shm")) {
        GTEST_SKIP() << "no /dev/shm";
    }
    // mkdtemp replaces the X's in place, giving a fresh folder under /dev/shm as the other file
    // system.
    std::string pattern = "/dev/shm/ardvane-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string other = pattern + "/";
    std::string bytes(300'000, '\0');
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        // k * 7 % 251 gives varying bytes, zeros included, so a wrong offset or a dropped chunk
        // changes the comparison.
        bytes[k] = static_cast<char>(k * 7 % 251);
    }
    std::ofstream(other + "A.SAV", std::ios::binary) << bytes;
    const int descriptor = open((other + "A.SAV").c_str(), O_RDWR);
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);

    EXPECT_TRUE(set->Add(descriptor, other, "A.SAV"));

    // The source is closed and removed before the read, so the bytes must be in the set's own
    // file.
    close(descriptor);
    std::filesystem::remove_all(other);
    EXPECT_EQ(ReadFile(set->Folder() + "A.SAV"), bytes);
}

// A second savegame of one name (from another folder) and savegames that have the manifest's
// names are kept under names of their own, which the manifest maps back.
TEST_F(BackupSetTest, KeepsEveryCopyUnderADistinctName) {
    TempFolder elsewhere;
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);
    // The clashes are the same name from two folders, a name the renamed copy will take, and the
    // manifest's own name and its draft name.
    const OpenSaveGame first(saves, "GAME.SAV", "first", {10, 0});
    const OpenSaveGame second(elsewhere, "GAME.SAV", "second", {20, 0});
    const OpenSaveGame third(elsewhere, "GAME.SAV.~2~", "third", {30, 0});
    const OpenSaveGame manifestNamed(saves, "manifest.txt", "fourth", {40, 0});
    const OpenSaveGame draftNamed(saves, "manifest.txt.new", "fifth", {50, 0});

    EXPECT_TRUE(set->Add(first.Descriptor(), saves.Folder(), "GAME.SAV"));
    EXPECT_TRUE(set->Add(second.Descriptor(), elsewhere.Folder(), "GAME.SAV"));
    EXPECT_TRUE(set->Add(third.Descriptor(), elsewhere.Folder(), "GAME.SAV.~2~"));
    EXPECT_TRUE(set->Add(manifestNamed.Descriptor(), saves.Folder(), "manifest.txt"));
    EXPECT_TRUE(set->Add(draftNamed.Descriptor(), saves.Folder(), "manifest.txt.new"));
    ASSERT_TRUE(set->Finish());

    const auto manifest = ReadManifest(set->Folder());
    ASSERT_TRUE(manifest);
    // A clash appends .~2~. GAME.SAV.~2~ from elsewhere is already taken by the second copy, so it
    // becomes GAME.SAV.~2~.~2~. The manifest's names get a suffix even though no file held them
    // yet.
    EXPECT_THAT(
        manifest->Files,
        ElementsAre(
            BackedUpFile{"GAME.SAV", saves.Folder(), "GAME.SAV", {10, 0}},
            BackedUpFile{"GAME.SAV.~2~", elsewhere.Folder(), "GAME.SAV", {20, 0}},
            BackedUpFile{"GAME.SAV.~2~.~2~", elsewhere.Folder(), "GAME.SAV.~2~", {30, 0}},
            BackedUpFile{"manifest.txt.~2~", saves.Folder(), "manifest.txt", {40, 0}},
            BackedUpFile{"manifest.txt.new.~2~", saves.Folder(), "manifest.txt.new", {50, 0}}));
    for (const BackedUpFile& file : manifest->Files) {
        // Each stored copy holds the bytes of the file its entry names.
        EXPECT_EQ(ReadFile(set->Folder() + file.StoredName), ReadFile(file.Folder + file.FileName));
    }
}

TEST_F(BackupSetTest, ACopyThatFailsLeavesNothingBehind) {
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);
    const OpenSaveGame injected(saves, "INJECTED.SAV", "bytes", {10, 0});
    // Two failures of different kinds: an injected copy fault, and a write-only descriptor that
    // cannot be read.
    const OpenSaveGame unreadable(saves, "UNREAD.SAV", "bytes", {10, 0}, O_WRONLY);
    files.failCopy = [&](const std::string& path) { return path.ends_with("INJECTED.SAV"); };

    EXPECT_FALSE(set->Add(injected.Descriptor(), saves.Folder(), "INJECTED.SAV"));
    EXPECT_FALSE(set->Add(unreadable.Descriptor(), saves.Folder(), "UNREAD.SAV"));

    EXPECT_THAT(set->Manifest().Files, IsEmpty());
    // A failed Add leaves neither a partial copy in the folder nor a manifest entry.
    EXPECT_TRUE(std::filesystem::is_empty(set->Folder()));
}

// The manifest, which says the set is whole, gets its name only once the copies, its own bytes
// and the set's folder are on disk.
TEST_F(BackupSetTest, FinishWritesThePrivateManifestAndFlushes) {
    std::vector<std::string> log;
    // The log records each file operation in order.
    files.log = &log;
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);
    const OpenSaveGame game(saves, "GAME.SAV", "bytes", {10, 20});
    ASSERT_TRUE(set->Add(game.Descriptor(), saves.Folder(), "GAME.SAV"));

    EXPECT_TRUE(set->Finish());

    // Copy and draft are written, then copy, draft and folder are flushed, and only then is the
    // draft renamed. A stop before the rename leaves no manifest.txt, so the set is not taken as
    // whole.
    EXPECT_THAT(log,
                ElementsAre("copy " + set->Folder() + "GAME.SAV",
                            "write " + set->Folder() + "manifest.txt.new",
                            "flush " + set->Folder() + "GAME.SAV",
                            "flush " + set->Folder() + "manifest.txt.new", "flush " + set->Folder(),
                            "rename " + set->Folder() + "manifest.txt.new to manifest.txt"));
    EXPECT_EQ(ReadManifest(set->Folder()), set->Manifest());
    EXPECT_EQ(ReadSetMadeTime(set->Folder()), SampleTime());
    EXPECT_EQ(ModeOf(set->Folder() + "manifest.txt"), 0600u);
    // The draft name is gone once the rename has happened.
    EXPECT_FALSE(std::filesystem::exists(set->Folder() + "manifest.txt.new"));
}

TEST_F(BackupSetTest, FinishFailsWhenTheManifestOrAFlushFails) {
    const OpenSaveGame game(saves, "GAME.SAV", "bytes", {10, 20});
    for (const std::string failing :
         {"manifest written", "GAME.SAV", "manifest.txt.new", "/", "manifest.txt"}) {
        auto set = BackupSet::Make(backups, files, SampleTime());
        ASSERT_TRUE(set);
        ASSERT_TRUE(set->Add(game.Descriptor(), saves.Folder(), "GAME.SAV"));
        // Both hooks are set anew on each pass, so an earlier pass's fault does not carry over.
        files.failWriteFile = failing == "manifest written";
        files.failFlush = [failing](const std::string& path) { return path.ends_with(failing); };
        EXPECT_FALSE(set->Finish()) << failing;
    }
}

// The flush brings the named files to disk, in batches that never hold more files open than the
// system allows, and fails when a named file or the folder is not there; so does the rename.
TEST_F(BackupSetTest, FlushesAndRenamesAndFailsForWhatIsMissing) {
    std::vector<std::string> names;
    for (int k = 0; k < 400; ++k) {
        names.push_back("COPY" + std::to_string(k) + ".SAV");
        ASSERT_TRUE(saves.Write(names.back(), "copy"));
    }
    const std::size_t openBefore = OpenDescriptors();
    // 400 files against a soft limit of 300 means opening them all at once would exceed the limit,
    // so FlushFiles must work in batches.
    const OpenFileLimit limit(300);

    EXPECT_TRUE(SystemBackupFiles().FlushFiles(saves.Folder(), names));
    // A missing name at the front makes the flush fail.
    names.insert(names.begin(), "MISSING.SAV");
    EXPECT_FALSE(SystemBackupFiles().FlushFiles(saves.Folder(), names));
    // Padding to 2000 names, repeating COPY1.SAV, must still fail for the missing front name.
    names.resize(2000, "COPY1.SAV");
    EXPECT_FALSE(SystemBackupFiles().FlushFiles(saves.Folder(), names))
        << "a set of thousands, flushed with its whole file system, still misses a file";
    // With the front name present again, 2000 names with repeats flush fine.
    names.front() = "COPY0.SAV";
    EXPECT_TRUE(SystemBackupFiles().FlushFiles(saves.Folder(), names));
    // A missing folder fails even for a single name.
    EXPECT_FALSE(SystemBackupFiles().FlushFiles(saves.Folder() + "missing/", {"COPY0.SAV"}));

    EXPECT_TRUE(SystemBackupFiles().RenameInFolder(saves.Folder(), "COPY0.SAV", "RENAMED.SAV"));
    // A rename of a name already moved fails, as does a rename in a missing folder.
    EXPECT_FALSE(SystemBackupFiles().RenameInFolder(saves.Folder(), "COPY0.SAV", "AGAIN.SAV"));
    EXPECT_FALSE(
        SystemBackupFiles().RenameInFolder(saves.Folder() + "missing/", "COPY1.SAV", "X.SAV"));

    // Every descriptor opened while flushing and renaming is closed again, on the failing paths
    // too.
    EXPECT_EQ(OpenDescriptors(), openBefore);
    EXPECT_EQ(saves.Read("RENAMED.SAV"), "copy");
}

TEST_F(BackupSetTest, DiscardRemovesTheSetWithItsCopies) {
    auto set = BackupSet::Make(backups, files, SampleTime());
    ASSERT_TRUE(set);
    const OpenSaveGame game(saves, "GAME.SAV", "bytes", {10, 20});
    ASSERT_TRUE(set->Add(game.Descriptor(), saves.Folder(), "GAME.SAV"));

    // Discard removes the set's folder with its copies but keeps the backups folder, and the
    // savegame is untouched.
    set->Discard();

    EXPECT_FALSE(std::filesystem::exists(set->Folder()));
    EXPECT_TRUE(std::filesystem::is_directory(backups));
    EXPECT_EQ(saves.Read("GAME.SAV"), "bytes");
}

}  // namespace
}  // namespace ardvane
