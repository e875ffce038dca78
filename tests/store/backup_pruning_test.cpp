#include "store/backup_pruning.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/backup_manifest.h"
#include "tests/store/store_fixtures.h"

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

    TempFolder backups;
};

TEST_F(PruneBackupSetsTest, KeepsTheNewestByTheTimeTheyWereMade) {
    PruneBackupSets(backups.Folder(), 2);
    EXPECT_THAT(Left(), UnorderedElementsAreArray({"a-newest", "c-second"}));

    PruneBackupSets(backups.Folder(), 2);
    EXPECT_THAT(Left(), UnorderedElementsAreArray({"a-newest", "c-second"}));

    PruneBackupSets(backups.Folder(), 0);
    EXPECT_THAT(Left(), ::testing::IsEmpty());
}

// Only complete sets of ours count and go: a folder without a manifest may be a set that is
// being made right now, and what a link points to is not ours to remove.
TEST_F(PruneBackupSetsTest, LeavesEverythingElseAlone) {
    TempFolder elsewhere;
    AddSet("e-old-but-cut-short", {10, 0});
    backups.Write("e-old-but-cut-short/manifest.txt", "ardvane backup set 1\nmade 10");
    std::filesystem::create_directory(backups.PathOf("f-being-made"));
    backups.Write("f-being-made/GAME.SAV", "copy");
    elsewhere.Write("manifest.txt", ManifestText({{5, 0}, {}}));
    std::filesystem::create_directory_symlink(elsewhere.Folder(), backups.PathOf("g-link"));
    backups.Write("h-file", "");

    PruneBackupSets(backups.Folder(), 1);

    EXPECT_THAT(Left(), UnorderedElementsAreArray({"a-newest", "e-old-but-cut-short",
                                                   "f-being-made", "g-link", "h-file"}));
    EXPECT_EQ(elsewhere.Read("manifest.txt"), ManifestText({{5, 0}, {}}));
}

// After the clock was set back, the set just made carries the oldest time of all.
TEST_F(PruneBackupSetsTest, TheSetJustMadeStaysWhateverItsTime) {
    AddSet("z-just-made", {1, 0});

    PruneBackupSets(backups.Folder(), 2, "z-just-made");

    EXPECT_THAT(Left(), UnorderedElementsAreArray({"z-just-made", "a-newest"}));
}

}  // namespace
}  // namespace ardvane
