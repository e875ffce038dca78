#include "store/backup/backup_pruning.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "store/backup/backup_catalogue.h"
#include "store/backup/backup_manifest.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::TempFolder;
using ::testing::UnorderedElementsAreArray;

// A backups folder with sets whose manifests give the time each was made. The names sort
// otherwise than the times, so a prune by name would keep the wrong ones.
class PruneBackupSetsTest : public ::testing::Test {
  protected:
    void AddSet(const std::string& name, TimeStamp made) {
        std::filesystem::create_directory(backups.PathOf(name));
        backups.Write(name + "/GAME.SAV", "copy");
        backups.Write(name + "/manifest.txt", ManifestText({made, {}}));
    }

    std::vector<std::string> Left() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(backups.Folder())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    void SetUp() override {
        AddSet("a-newest", {3000, 0});
        AddSet("b-oldest", {1000, 0});
        AddSet("c-second", {2000, 999'999'999});
        AddSet("d-third", {2000, 5});
    }

    // The sets that listing and restoring see.
    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        for (const CataloguedSet& set : CatalogueBackupSets(backups.Folder())) {
            names.push_back(set.Name);
        }
        return names;
    }

    TempFolder backups;
};

TEST_F(PruneBackupSetsTest, KeepsTheNewestByTheTimeTheyWereMade) {
    PruneBackupSets({backups.Folder(), 2});
    EXPECT_THAT(Left(), UnorderedElementsAreArray({"a-newest", "c-second"}));

    PruneBackupSets({backups.Folder(), 2});
    EXPECT_THAT(Left(), UnorderedElementsAreArray({"a-newest", "c-second"}));

    PruneBackupSets({backups.Folder(), 0});
    EXPECT_THAT(Left(), ::testing::IsEmpty());
}

// Only complete sets of ours count and go: a folder without a manifest may be a set that is
// being made right now, a hidden folder is no set, and what a link points to is not ours to
// remove, even under the name of a removal cut short.
TEST_F(PruneBackupSetsTest, LeavesEverythingElseAlone) {
    TempFolder elsewhere;
    AddSet("e-old-but-cut-short", {10, 0});
    backups.Write("e-old-but-cut-short/manifest.txt", "ardvane backup set 1\nmade 10");
    std::filesystem::create_directory(backups.PathOf("f-being-made"));
    backups.Write("f-being-made/GAME.SAV", "copy");
    elsewhere.Write("manifest.txt", ManifestText({{5, 0}, {}}));
    std::filesystem::create_directory_symlink(elsewhere.Folder(), backups.PathOf("g-link"));
    std::filesystem::create_directory_symlink(elsewhere.Folder(),
                                              backups.PathOf(".removing-g-link"));
    backups.Write("h-file", "");
    AddSet(".hidden", {5, 0});

    PruneBackupSets({backups.Folder(), 1});

    EXPECT_THAT(Left(),
                UnorderedElementsAreArray({"a-newest", "e-old-but-cut-short", "f-being-made",
                                           "g-link", ".removing-g-link", "h-file", ".hidden"}));
    EXPECT_EQ(elsewhere.Read("manifest.txt"), ManifestText({{5, 0}, {}}));
}

// Root removes anything but a file marked immutable, which stands in for a copy that cannot be
// removed; unmarked at the end so the test's folder goes.
class ImmutableFile {
  public:
    explicit ImmutableFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY)) {}
    ~ImmutableFile() {
        SetFlags(0);
        close(fd_);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool Mark() { return SetFlags(FS_IMMUTABLE_FL); }

  private:
    bool SetFlags(int flags) { return fd_ >= 0 && ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0; }
    int fd_;
};

// A set whose copies cannot all go is out of every list at once, and a later prune finishes it
// once they can.
TEST_F(PruneBackupSetsTest, ASetThatCannotBeRemovedWhollyIsHiddenAndFinishedLater) {
    backups.Write("b-oldest/STUCK.SAV", "copy");
    auto stuck = std::make_unique<ImmutableFile>(backups.PathOf("b-oldest/STUCK.SAV"));
    if (!stuck->Mark()) {
        GTEST_SKIP() << "the file system cannot mark a file immutable";
    }

    PruneBackupSets({backups.Folder(), 3});

    EXPECT_THAT(Left(), UnorderedElementsAreArray(
                            {"a-newest", "c-second", "d-third", ".removing-b-oldest"}));
    EXPECT_THAT(ListedNames(), UnorderedElementsAreArray({"a-newest", "c-second", "d-third"}));

    stuck.reset();
    PruneBackupSets({backups.Folder(), 3});

    EXPECT_THAT(Left(), UnorderedElementsAreArray({"a-newest", "c-second", "d-third"}));
}

// A program that ended in the middle of a removal (a crash, a power cut) leaves the set under
// its hidden name, whole or not: no list shows it and the next prune removes it, whatever it
// keeps.
TEST_F(PruneBackupSetsTest, ARemovalCutShortIsNeverListedAndTheNextPruneFinishesIt) {
    AddSet(".removing-x-whole", {4000, 0});
    std::filesystem::create_directory(backups.PathOf(".removing-y-half"));
    backups.Write(".removing-y-half/GAME.SAV", "copy");

    EXPECT_THAT(ListedNames(),
                UnorderedElementsAreArray({"a-newest", "b-oldest", "c-second", "d-third"}));

    PruneBackupSets({backups.Folder(), 10});

    EXPECT_THAT(Left(), UnorderedElementsAreArray({"a-newest", "b-oldest", "c-second", "d-third"}));
}

// After the clock was set back, the set just made carries the oldest time of all.
TEST_F(PruneBackupSetsTest, TheSetJustMadeStaysWhateverItsTime) {
    AddSet("z-just-made", {1, 0});

    PruneBackupSets({backups.Folder(), 2, "z-just-made"});

    EXPECT_THAT(Left(), UnorderedElementsAreArray({"z-just-made", "a-newest"}));
}

}  // namespace
}  // namespace ardvane
