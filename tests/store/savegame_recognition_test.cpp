/*
 * Checks which files count as the game's saves. Each table row builds one entry in a fresh
 * temporary folder. The test then calls RecogniseSaveGameAt through a folder descriptor, with an
 * opener that notes every name it is asked to open, and compares both the result and whether any
 * open was tried against the row. RecogniseSaveGame on the full path must agree on the result. A
 * separate test checks that the modification time comes through to the nanosecond.
 */
#include "store/savegame_recognition.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/file_bytes.h"
#include "tests/support/game_savegames.h"
#include "tests/support/savegame_bytes.h"
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane {
namespace {

using testing::Patched;
using testing::SaveGameFileBytes;
using testing::SaveGameKind;
using testing::TempFolder;

// The system's opens, each name it was asked for noted.
class NotingOpener : public EntryOpener {
  public:
    // The name is noted before the real open, so an attempt counts even when the open fails, as it
    // does for the Missing row.
    int Open(int folderDescriptor, const char* name, int flags) override {
        opened.emplace_back(name);
        return SystemEntryOpener().Open(folderDescriptor, name, flags);
    }
    std::vector<std::string> opened;
};

struct RecognitionCase : testing::TableRow {
    const char* name;
    // Makes what is at path.
    std::function<void(const TempFolder& folder, const std::string& path)> make;
    bool recognised;
    // In the table only the .BAK name expects false, so a name with another ending must be turned
    // down without touching the file.
    bool opened;  // whether the file may be opened at all
};

void PutBytes(const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(testing::WriteFile(path, bytes));
}

// Writes the stock bytes for kind at path; the folder argument goes unused.
auto Kind(SaveGameKind kind) {
    return [kind](const TempFolder&, const std::string& path) {
        PutBytes(path, SaveGameFileBytes(kind));
    };
}

// The bytes are captured by value, so the maker owns its copy once the table is built.
auto Bytes(std::string bytes) {
    return [bytes](const TempFolder&, const std::string& path) { PutBytes(path, bytes); };
}

// The base that the patched rows overwrite at fixed offsets.
const std::string kGame = SaveGameFileBytes(SaveGameKind::Game);

class Recognition : public ::testing::TestWithParam<RecognitionCase> {};

TEST_P(Recognition, TellsTheGamesOwnFromTheRest) {
    const TempFolder folder;
    const RecognitionCase& recognitionCase = GetParam();
    const std::string path = folder.PathOf(recognitionCase.name);
    recognitionCase.make(folder, path);
    // O_DIRECTORY makes this open fail unless the path is a folder; the descriptor is closed right
    // after the call, before the checks run.
    const int descriptor = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
    NotingOpener opener;
    const auto recognised = RecogniseSaveGameAt(descriptor, recognitionCase.name, opener);
    close(descriptor);
    EXPECT_EQ(recognised.has_value(), recognitionCase.recognised);
    // Only whether some open happened is compared, not how many.
    EXPECT_EQ(!opener.opened.empty(), recognitionCase.opened);
    EXPECT_EQ(RecogniseSaveGame(path).has_value(), recognitionCase.recognised);
}

// The paired rows fill bytes 0 to 31 with 'A' and then put the row's name-end byte at offset 31,
// which is accepted, or at offset 32, which is rejected. The end must therefore fall within the
// first 32 bytes. The first 48 bytes alone are accepted and one byte fewer is not. Changing the
// four bytes at 0x2C is still accepted, while a tag moved by one byte is not.
INSTANTIATE_TEST_SUITE_P(
    Files, Recognition,
    ::testing::Values(
        RecognitionCase{{"Game"}, "GAME01.SAV", Kind(SaveGameKind::Game), true, true},
        RecognitionCase{{"LowerCaseName"}, "game01.sav", Kind(SaveGameKind::Game), true, true},
        RecognitionCase{{"MixedCaseName"}, "Game01.sAv", Kind(SaveGameKind::Game), true, true},
        RecognitionCase{{"OtherGame"}, "OTHER.SAV", Kind(SaveGameKind::OtherGame), false, true},
        RecognitionCase{
            {"TagWithoutNameEnd"}, "NOEND.SAV", Kind(SaveGameKind::TagWithoutNameEnd), false, true},
        RecognitionCase{{"NameEndAtLastByteOfField"},
                        "LAST.SAV",
                        Bytes(Patched(Patched(kGame, 0, std::string(32, 'A')), 31, "\x1a")),
                        true,
                        true},
        RecognitionCase{{"NameEndJustPastField"},
                        "PAST.SAV",
                        Bytes(Patched(Patched(kGame, 0, std::string(32, 'A')), 32, "\x1a")),
                        false,
                        true},
        RecognitionCase{
            {"TagOneByteOff"}, "OFF.SAV", Bytes(Patched(kGame, 0x28, "xWar2")), false, true},
        RecognitionCase{
            {"AnyVersion"}, "V.SAV", Bytes(Patched(kGame, 0x2C, "\x01\x02\x03\x04")), true, true},
        RecognitionCase{{"ExactlyTheHeader"}, "HEAD.SAV", Bytes(kGame.substr(0, 48)), true, true},
        RecognitionCase{{"OneByteShort"}, "SHORT.SAV", Kind(SaveGameKind::CutShort), false, true},
        RecognitionCase{{"Empty"}, "EMPTY.SAV", Bytes(""), false, true},
        RecognitionCase{{"OtherName"}, "GAME01.BAK", Kind(SaveGameKind::Game), false, false},
        RecognitionCase{{"NameIsOnlyTheEnding"}, ".SAV", Kind(SaveGameKind::Game), true, true},
        RecognitionCase{{"LinkToASaveGame"},
                        "LINK.SAV",
                        [](const TempFolder& folder, const std::string& path) {
                            // The target holds valid save bytes, so rejecting LINK.SAV rests on
                            // its being a link, not on its contents.
                            PutBytes(folder.PathOf("real.bin"), kGame);
                            std::filesystem::create_symlink(folder.PathOf("real.bin"), path);
                        },
                        false,
                        true},
        RecognitionCase{{"FifoDoesNotHang"},
                        "PIPE.SAV",
                        [](const TempFolder&, const std::string& path) {
                            // A FIFO with no writer: recognition must return rather than block,
                            // and the row still expects an open attempt.
                            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                        },
                        false,
                        true},
        RecognitionCase{{"Folder"},
                        "DIR.SAV",
                        [](const TempFolder&,
                           const std::string& path) { std::filesystem::create_directory(path); },
                        false,
                        true},
        RecognitionCase{
            {"Missing"}, "GONE.SAV", [](const TempFolder&, const std::string&) {}, false, true}),
    testing::RowId());

TEST(Recognition, GivesTheModificationTimeToTheNanosecond) {
    const TempFolder folder;
    ASSERT_TRUE(folder.Write("GAME.SAV", kGame));
    // UTIME_OMIT in the first entry leaves the access time alone; the second entry sets the
    // modification time to 1'700'000'000 s and 123'456'789 ns, which Modified must carry exactly.
    const timespec times[2] = {{0, UTIME_OMIT}, {1'700'000'000, 123'456'789}};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.PathOf("GAME.SAV").c_str(), times, 0), 0);
    const auto recognised = RecogniseSaveGame(folder.PathOf("GAME.SAV"));
    ASSERT_TRUE(recognised);
    EXPECT_EQ(recognised->Modified, (TimeStamp{1'700'000'000, 123'456'789}));
}

}  // namespace
}  // namespace ardvane
