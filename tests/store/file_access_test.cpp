/*
 * Checks the system file access against the file system. Opening a savegame by its bare name
 * inside a held folder descriptor must accept and refuse exactly the entries that opening by full
 * path does, and must reach the same file. A folder descriptor is held only for an existing folder
 * given with its closing slash.
 */
#include "store/file_access.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "store/file_handle.h"
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::TempFolder;

const std::string EntryName = "entry.SAV";

// make builds the entry under EntryName, using elsewhere for a symlink's target; opens is what
// both ways of opening must give.
struct EntryCase : testing::TableRow {
    std::function<void(const TempFolder& folder, const TempFolder& elsewhere)> make;
    bool opens;
};

class OpenInFolderTest : public ::testing::TestWithParam<EntryCase> {};

// The reader opens the savegames from the folder's descriptor: that must take and refuse
// exactly the entries that opening them by their paths takes and refuses.
TEST_P(OpenInFolderTest, OpensWhatOpeningByPathOpens) {
    const TempFolder folder;
    const TempFolder elsewhere;
    GetParam().make(folder, elsewhere);
    FileAccess& files = SystemFileAccess();
    const FileHandle heldFolder(files, files.OpenFolderDescriptor(folder.Folder()));
    ASSERT_TRUE(heldFolder.IsOpen());
    const std::string path = folder.PathOf(EntryName);

    // The request carries the folder's descriptor, the bare name and the full path together.
    const FileHandle byName(files,
                            files.OpenForReadingIn({heldFolder.Descriptor(), EntryName, path}));
    const FileHandle byPath(files, files.OpenForReading(path));

    EXPECT_EQ(byName.IsOpen(), GetParam().opens);
    EXPECT_EQ(byPath.IsOpen(), GetParam().opens);
    // Matching identities show both handles reach the same file, not merely some file.
    if (byName.IsOpen() && byPath.IsOpen()) {
        EXPECT_EQ(files.Identify(byName.Descriptor()), files.Identify(byPath.Descriptor()));
    }
}

// Only the regular file opens; a missing name, a folder, a symlink even to a regular file, and a
// FIFO are all refused.
INSTANTIATE_TEST_SUITE_P(
    Entries, OpenInFolderTest,
    ::testing::Values(EntryCase{"RegularFile",
                                [](const TempFolder& folder, const TempFolder&) {
                                    folder.Write(EntryName, "savegame");
                                },
                                true},
                      EntryCase{"Missing", [](const TempFolder&, const TempFolder&) {}, false},
                      EntryCase{"Folder",
                                [](const TempFolder& folder, const TempFolder&) {
                                    std::filesystem::create_directory(folder.PathOf(EntryName));
                                },
                                false},
                      EntryCase{"LinkToAFile",
                                [](const TempFolder& folder, const TempFolder& elsewhere) {
                                    elsewhere.Write("target.SAV", "savegame");
                                    std::filesystem::create_symlink(elsewhere.PathOf("target.SAV"),
                                                                    folder.PathOf(EntryName));
                                },
                                false},
                      EntryCase{"Fifo",
                                [](const TempFolder& folder, const TempFolder&) {
                                    ASSERT_EQ(mkfifo(folder.PathOf(EntryName).c_str(), 0600), 0);
                                },
                                false}),
    testing::RowId());

// Without the closing '/' the path is no folder that its files' paths lie in; a missing folder
// cannot be held either. The reader then opens every file by its path.
TEST(OpenFolderDescriptor, HoldsOnlyAnExistingFolderGivenWithItsClosingSlash) {
    const TempFolder folder;
    FileAccess& files = SystemFileAccess();
    std::string withoutSlash = folder.Folder();
    // Dropping the last character removes the closing slash that Folder ends with.
    withoutSlash.pop_back();

    EXPECT_EQ(files.OpenFolderDescriptor(withoutSlash), -1);
    EXPECT_EQ(files.OpenFolderDescriptor(folder.PathOf("missing/")), -1);
    // An empty path is refused as well.
    EXPECT_EQ(files.OpenFolderDescriptor(""), -1);
    const FileHandle held(files, files.OpenFolderDescriptor(folder.Folder()));
    EXPECT_TRUE(held.IsOpen());
}

}  // namespace
}  // namespace ardvane
