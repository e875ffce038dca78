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
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::TempFolder;
using ::testing::UnorderedElementsAreArray;

// A savegame of a set: its folder and file name, as the manifest gives them.
struct Copy {
    std::string folder;
    std::string fileName;
};

// A finished backup set: its name, when it was made, and the savegames it holds copies of.
struct MadeSet {
    std::string name;
    TimeStamp made;
    std::vector<Copy> copies;
};

// A backups folder holding the sets a test makes.
class BackupsFolderTest : public ::testing::Test {
  protected:
    void AddSet(const MadeSet& set) {
        std::filesystem::create_directory(backups.PathOf(set.name));
        BackupManifest manifest{set.made, {}};
        for (const Copy& copy : set.copies) {
            backups.Write(set.name + "/" + copy.fileName, "copy");
            manifest.Files.push_back({copy.fileName, copy.folder, copy.fileName, set.made});
        }
        backups.Write(set.name + "/manifest.txt", ManifestText(manifest));
    }

    std::vector<std::string> Left() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(backups.Folder())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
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

// Sets that each hold a copy of the same savegame, made at times whose order is not the order
// of their names, so a prune by name would keep the wrong ones.
class PruneBackupSetsTest : public BackupsFolderTest {
  protected:
    void AddSet(const std::string& name, TimeStamp made) {
        BackupsFolderTest::AddSet({name, made, {{"/games/", "GAME.SAV"}}});
    }

    void SetUp() override {
        AddSet("a-newest", {3000, 0});
        AddSet("b-oldest", {1000, 0});
        AddSet("c-second", {2000, 999'999'999});
        AddSet("d-third", {2000, 5});
    }
};

TEST_F(PruneBackupSetsTest, KeepsTheNewestByTheTimeTheyWereMade) {
    EXPECT_EQ(PruneBackupSets({backups.Folder(), 2}), 2u);
    EXPECT_THAT(Left(), UnorderedElementsAreArray({"a-newest", "c-second"}));

    EXPECT_EQ(PruneBackupSets({backups.Folder(), 2}), 0u);
    EXPECT_THAT(Left(), UnorderedElementsAreArray({"a-newest", "c-second"}));

    EXPECT_EQ(PruneBackupSets({backups.Folder(), 0}), 2u);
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

    EXPECT_EQ(PruneBackupSets({backups.Folder(), 1}), 3u);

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

// A set whose copies cannot all go is out of every list at once, and so counts as removed; a
// later prune finishes it once they can.
TEST_F(PruneBackupSetsTest, ASetThatCannotBeRemovedWhollyIsHiddenAndFinishedLater) {
    backups.Write("b-oldest/STUCK.SAV", "copy");
    auto stuck = std::make_unique<ImmutableFile>(backups.PathOf("b-oldest/STUCK.SAV"));
    if (!stuck->Mark()) {
        GTEST_SKIP() << "the file system cannot mark a file immutable";
    }

    EXPECT_EQ(PruneBackupSets({backups.Folder(), 3}), 1u);

    EXPECT_THAT(Left(), UnorderedElementsAreArray(
                            {"a-newest", "c-second", "d-third", ".removing-b-oldest"}));
    EXPECT_THAT(ListedNames(), UnorderedElementsAreArray({"a-newest", "c-second", "d-third"}));

    stuck.reset();
    EXPECT_EQ(PruneBackupSets({backups.Folder(), 3}), 0u);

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

    EXPECT_EQ(PruneBackupSets({backups.Folder(), 10}), 0u);

    EXPECT_THAT(Left(), UnorderedElementsAreArray({"a-newest", "b-oldest", "c-second", "d-third"}));
}

// After the clock was set back, the set just made carries the oldest time of all.
TEST_F(PruneBackupSetsTest, TheSetJustMadeStaysWhateverItsTime) {
    AddSet("z-just-made", {1, 0});

    EXPECT_EQ(PruneBackupSets({backups.Folder(), 2, "z-just-made"}), 3u);

    EXPECT_THAT(Left(), UnorderedElementsAreArray({"z-just-made", "a-newest"}));
}

std::string RunName(int run) {
    return (run < 10 ? "run-0" : "run-") + std::to_string(run);
}

// Runs of a script that writes one savegame a run, S1.SAV to S<saveGames>.SAV of one folder in
// turn: run n makes the set run-NN at second n.
std::vector<MadeSet> ScriptRuns(int runs, int saveGames) {
    std::vector<MadeSet> sets;
    for (int run = 1; run <= runs; ++run) {
        sets.push_back({RunName(run),
                        {run, 0},
                        {{"/games/", "S" + std::to_string((run - 1) % saveGames + 1) + ".SAV"}}});
    }
    return sets;
}

std::vector<std::string> RunNames(int first, int last) {
    std::vector<std::string> names;
    for (int run = first; run <= last; ++run) {
        names.push_back(RunName(run));
    }
    return names;
}

const Copy A{"/games/", "A.SAV"};
const Copy B{"/games/", "B.SAV"};

struct KeepCase : testing::TableRow {
    int keep;
    std::vector<MadeSet> sets;
    std::vector<std::string> left;
    std::string justMade{};
};

class KeepPerSaveGameTest : public BackupsFolderTest,
                            public ::testing::WithParamInterface<KeepCase> {};

// Keep counts the copies of each savegame, not the sets: a set goes only when every savegame it
// holds has Keep newer copies. The prune tells how many sets went.
TEST_P(KeepPerSaveGameTest, RemovesOnlySetsNoSaveGameNeeds) {
    const KeepCase& row = GetParam();
    for (const MadeSet& set : row.sets) {
        AddSet(set);
    }

    EXPECT_EQ(PruneBackupSets({backups.Folder(), row.keep, row.justMade}),
              row.sets.size() - row.left.size());

    EXPECT_THAT(Left(), UnorderedElementsAreArray(row.left));
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeepPerSaveGameTest,
    ::testing::Values(
        KeepCase{{"ScriptWritingEachSaveGameOnce"}, 20, ScriptRuns(25, 25), RunNames(1, 25)},
        KeepCase{{"ScriptWritingFiveSaveGamesFiveTimes"}, 4, ScriptRuns(25, 5), RunNames(6, 25)},
        KeepCase{{"ScriptWritingOneSaveGame"}, 20, ScriptRuns(25, 1), RunNames(6, 25)},
        KeepCase{{"ASetOfTwoStaysWhileOneOfThemNeedsIt"},
                 2,
                 {{"both", {1, 0}, {A, B}}, {"a-2", {2, 0}, {A}}, {"a-3", {3, 0}, {A}}},
                 {"both", "a-2", "a-3"}},
        KeepCase{{"ASetOfTwoGoesOnceNeitherNeedsIt"},
                 2,
                 {{"both", {1, 0}, {A, B}},
                  {"a-2", {2, 0}, {A}},
                  {"a-3", {3, 0}, {A}},
                  {"b-4", {4, 0}, {B}},
                  {"b-5", {5, 0}, {B}}},
                 {"a-2", "a-3", "b-4", "b-5"}},
        KeepCase{{"TheSameNameInAnotherFolderIsAnotherSaveGame"},
                 1,
                 {{"one", {1, 0}, {{"/one/", "A.SAV"}}},
                  {"two", {2, 0}, {{"/two/", "A.SAV"}}},
                  {"two-again", {3, 0}, {{"/two/", "A.SAV"}}}},
                 {"one", "two-again"}},
        KeepCase{{"TheSetJustMadeCountsAsTheNewest"},
                 1,
                 {{"just-made", {1, 0}, {A}}, {"newer", {3, 0}, {A}}, {"older", {2, 0}, {A, B}}},
                 {"just-made", "older"},
                 "just-made"},
        KeepCase{{"ASaveGameNamedTwiceInOneManifestIsOneCopy"},
                 2,
                 {{"twice", {3, 0}, {A, A}}, {"b", {2, 0}, {B}}, {"a", {1, 0}, {A}}},
                 {"twice", "b", "a"}},
        KeepCase{{"NothingGoesWhileThereAreNoMoreSetsThanKeep"},
                 2,
                 {{"empty", {2, 0}, {}}, {"a", {1, 0}, {A}}},
                 {"empty", "a"}},
        KeepCase{{"ASetHoldingNothingGoesOnceThereAreMore"},
                 1,
                 {{"empty", {2, 0}, {}}, {"a", {1, 0}, {A}}},
                 {"a"}},
        KeepCase{{"KeepZeroKeepsNone"}, 0, ScriptRuns(3, 2), {}}),
    testing::RowId());

// A set whose manifest is cut short after its head says when it was made but not what it
// holds: it is left alone, and its copies count for nothing.
TEST_F(BackupsFolderTest, ASetWithoutAWholeManifestCountsForNothing) {
    AddSet({"cut-short", {30, 0}, {A}});
    const std::string whole = backups.Read("cut-short/manifest.txt");
    backups.Write("cut-short/manifest.txt", whole.substr(0, whole.find("end ")));
    AddSet({"newer", {20, 0}, {A}});
    AddSet({"older", {10, 0}, {A}});

    EXPECT_EQ(PruneBackupSets({backups.Folder(), 1}), 1u);

    EXPECT_THAT(Left(), UnorderedElementsAreArray({"cut-short", "newer"}));
}

}  // namespace
}  // namespace ardvane
