/*
 * Checks how the configuration file is found: RegularFileInFolderIgnoringCase picks a file within
 * one folder, FindConfigFile walks the search places in order, and CurrentConfigSearch reports the
 * program's own folder. Place creates files, FIFOs, folders and symbolic links under a temporary
 * root. Each FindRow lists what to place and which path should be found; InFolder replaces "$T" in
 * its texts with that root before the ConfigSearch is built, so every row runs against a fresh
 * root of its own.
 */
#include "store/config_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "store/file_name_lookup.h"
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::TempFolder;

// Of these kinds only File, and LinkToFile through its target, end at a regular file; the rest
// must be passed over.
enum class Kind { File, Fifo, Folder, LinkToFile, LinkToDevice, DanglingLink };

// Something named like the configuration file, at a path under the test's folder.
struct Placed {
    const char* path;
    Kind kind = Kind::File;
};

// Parent folders are made first, so nested paths such as "home/.config/ardvane/..." can be placed;
// an ASSERT failure inside this void helper returns from the helper only, and the calling test
// goes on.
void Place(const TempFolder& root, const Placed& placed) {
    const std::filesystem::path path = root.PathOf(placed.path);
    std::filesystem::create_directories(path.parent_path());
    switch (placed.kind) {
        case Kind::File:
            std::ofstream(path) << "[Gold]\nOffset=1-2\n";
            break;
        case Kind::Fifo:
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            break;
        case Kind::Folder:
            std::filesystem::create_directory(path);
            break;
        case Kind::LinkToFile:
            // The link's target lies at the root, outside every searched folder, so only the link
            // itself can be found there.
            root.Write("elsewhere.cfg", "");
            std::filesystem::create_symlink(root.PathOf("elsewhere.cfg"), path);
            break;
        case Kind::LinkToDevice:
            // /dev/null exists but is a character device, so the link resolves to something that
            // is no regular file.
            std::filesystem::create_symlink("/dev/null", path);
            break;
        case Kind::DanglingLink:
            std::filesystem::create_symlink(root.PathOf("nothing"), path);
            break;
    }
}

TEST(RegularFileInFolderIgnoringCaseTest, FindsOnlyRegularFilesExactSpellingFirst) {
    TempFolder folder;
    // An empty folder yields nothing.
    EXPECT_EQ(RegularFileInFolderIgnoringCase(folder.Folder(), "Quenmark.cfg"), std::nullopt);

    Place(folder, {"quenmark.cfg", Kind::Folder});
    Place(folder, {"Quenmark.cfg", Kind::Fifo});
    // Neither a folder under one spelling nor a FIFO under the exact spelling counts, so nothing
    // is found.
    EXPECT_EQ(RegularFileInFolderIgnoringCase(folder.Folder(), "Quenmark.cfg"), std::nullopt);

    folder.Write("quenmark.CFG", "");
    folder.Write("QUENMARK.CFG", "");
    // With no regular file under the exact spelling, one of the other spellings is returned; the
    // test expects QUENMARK.CFG of the two.
    EXPECT_EQ(RegularFileInFolderIgnoringCase(folder.Folder(), "Quenmark.cfg"),
              folder.PathOf("QUENMARK.CFG"));

    // The FIFO is removed so a regular file under the exact spelling can take its place, and that
    // file then wins over the other spellings.
    std::filesystem::remove(folder.PathOf("Quenmark.cfg"));
    folder.Write("Quenmark.cfg", "");
    EXPECT_EQ(RegularFileInFolderIgnoringCase(folder.Folder(), "Quenmark.cfg"),
              folder.PathOf("Quenmark.cfg"));
}

TEST(RegularFileInFolderIgnoringCaseTest, AMissingFolderHoldsNone) {
    EXPECT_EQ(RegularFileInFolderIgnoringCase("/nonexistent-ardvane-folder/", "Quenmark.cfg"),
              std::nullopt);
}

// Environment texts name folders under the test's folder as "$T/...".
struct FindRow : testing::TableRow {
    std::vector<Placed> placed;
    const char* expected;  // under the test's folder; nullptr: none found
    // Rows that do not give their own user take these texts; StateHome is left unset.
    UserEnvironment user{.Home = "$T/home", .ConfigHome = "$T/xdg", .ConfigDirs = "$T/d1:$T/d2"};
    // Ends with a slash; an empty text means an unknown program folder, as in the
    // UnknownProgramFolder row.
    const char* programFolder = "$T/program/";
};

std::string InFolder(std::string text, const TempFolder& root) {
    // Folder() ends in a slash, which is dropped so that "$T/home" gains exactly one; with a root
    // of "/tmp/r/", "$T/d1:$T/d2" becomes "/tmp/r/d1:/tmp/r/d2".
    const std::string folder = root.Folder().substr(0, root.Folder().size() - 1);
    for (std::size_t at = text.find("$T"); at != std::string::npos; at = text.find("$T", at)) {
        text.replace(at, 2, folder);
    }
    return text;
}

class FindConfigFileTest : public ::testing::TestWithParam<FindRow> {};

TEST_P(FindConfigFileTest, TakesTheFirstRegularFileInSearchOrder) {
    const FindRow& row = GetParam();
    TempFolder root;
    for (const Placed& placed : row.placed) {
        Place(root, placed);
    }
    const ConfigSearch search{
        InFolder(row.programFolder, root),
        {InFolder(row.user.Home, root), InFolder(row.user.ConfigHome, root),
         InFolder(row.user.ConfigDirs, root), InFolder(row.user.StateHome, root)}};

    const std::optional<std::string> found = FindConfigFile(search);

    if (row.expected == nullptr) {
        EXPECT_EQ(found, std::nullopt);
    } else {
        EXPECT_EQ(found, root.PathOf(row.expected));
    }
}

constexpr const char* ProgramFile = "program/Quenmark.cfg";
constexpr const char* ConfigHomeFile = "xdg/ardvane/Quenmark.cfg";
constexpr const char* FirstDirFile = "d1/ardvane/Quenmark.cfg";
constexpr const char* SecondDirFile = "d2/ardvane/Quenmark.cfg";
// Used when the config home is unset or relative, and only when a home is known.
constexpr const char* HomeConfigFile = "home/.config/ardvane/Quenmark.cfg";

// Rows read as search-order rules: "::d1:$T/d2:" splits into empty parts, a relative "d1" and one
// absolute folder, so only d2 is searched; a relative config home "xdg" is ignored and
// home/.config is searched instead; in the last row a FIFO under the exact name is passed over,
// yet another spelling in that same folder still beats the later d1 folder.
INSTANTIATE_TEST_SUITE_P(
    Environments, FindConfigFileTest,
    ::testing::Values(
        FindRow{"NoneAnywhere", {}, nullptr},
        FindRow{
            "ProgramFolderFirst", {{ProgramFile}, {ConfigHomeFile}, {FirstDirFile}}, ProgramFile},
        FindRow{"ConfigHomeNext", {{ConfigHomeFile}, {FirstDirFile}}, ConfigHomeFile},
        FindRow{"ConfigDirsInOrder", {{SecondDirFile}, {FirstDirFile}}, FirstDirFile},
        FindRow{"LastConfigDir", {{SecondDirFile}}, SecondDirFile},
        FindRow{"UnsetConfigHomeIsUnderHome",
                {{HomeConfigFile}, {FirstDirFile}},
                HomeConfigFile,
                {.Home = "$T/home", .ConfigDirs = "$T/d1"}},
        FindRow{"RelativeConfigHomeIsIgnored",
                {{ConfigHomeFile}, {HomeConfigFile}},
                HomeConfigFile,
                {.Home = "$T/home", .ConfigHome = "xdg", .ConfigDirs = "$T/d1"}},
        FindRow{"EmptyAndRelativeConfigDirsAreSkipped",
                {{FirstDirFile}, {SecondDirFile}},
                SecondDirFile,
                {.Home = "$T/home", .ConfigHome = "$T/xdg", .ConfigDirs = "::d1:$T/d2:"}},
        FindRow{"WithoutHomeNoConfigHome",
                {{HomeConfigFile}, {FirstDirFile}},
                FirstDirFile,
                {.ConfigDirs = "$T/d1"}},
        FindRow{"UnknownProgramFolder",
                {{ProgramFile}, {ConfigHomeFile}},
                ConfigHomeFile,
                {.Home = "$T/home", .ConfigHome = "$T/xdg"},
                ""},
        FindRow{"FifoIsPassedOver", {{ProgramFile, Kind::Fifo}, {ConfigHomeFile}}, ConfigHomeFile},
        FindRow{
            "FolderIsPassedOver", {{ProgramFile, Kind::Folder}, {ConfigHomeFile}}, ConfigHomeFile},
        FindRow{"DeviceIsPassedOver",
                {{ProgramFile, Kind::LinkToDevice}, {ConfigHomeFile}},
                ConfigHomeFile},
        FindRow{"DanglingLinkIsPassedOver",
                {{ProgramFile, Kind::DanglingLink}, {ConfigHomeFile}},
                ConfigHomeFile},
        FindRow{
            "LinkToAFileCounts", {{ProgramFile, Kind::LinkToFile}, {ConfigHomeFile}}, ProgramFile},
        FindRow{"AnyLetterCase",
                {{"xdg/ardvane/QUENMARK.CFG"}, {FirstDirFile}},
                "xdg/ardvane/QUENMARK.CFG"},
        FindRow{
            "ExactSpellingWins", {{"xdg/ardvane/quenmark.cfg"}, {ConfigHomeFile}}, ConfigHomeFile},
        FindRow{"OtherSpellingWhenTheExactOneIsNoFile",
                {{ConfigHomeFile, Kind::Fifo}, {"xdg/ardvane/quenmark.CFG"}, {FirstDirFile}},
                "xdg/ardvane/quenmark.CFG"}),
    testing::RowId());

// The expected folder is the executable's path read through /proc/self/exe with links resolved,
// plus a trailing slash.
TEST(CurrentConfigSearchTest, LooksInTheRealFolderOfTheProgram) {
    EXPECT_EQ(CurrentConfigSearch().ProgramFolder,
              std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/");
}

}  // namespace
}  // namespace ardvane
