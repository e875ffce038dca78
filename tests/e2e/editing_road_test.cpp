#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/desktop/program_session.h"
#include "tests/desktop/screen_capture.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fixture_times.h"
#include "tests/support/savegame_bytes.h"
#include "tests/support/temp_folder.h"

namespace ardvane::testing {
namespace {

using namespace std::chrono_literals;

// Summer time, and far from UTC, so a time stamp taken in the wrong zone shows.
constexpr const char* kTimeZone = "CET-1CEST,M3.5.0,M10.5.0/3";

struct SaveGameOnDisk {
    std::string fileName;
    SaveGame fields;
    std::time_t modified;
};

// The name block the editor writes: offsets 0 to 32.
constexpr std::size_t kNameBlockEnd = 33;

// A savegame as the game leaves it: the name ended by its terminator, zeros to offset 30, and a
// non-zero pattern in every byte outside the fields (offsets 31 and 32 included), so that a
// stray write shows.
SaveGame AsTheGameLeavesIt(std::string_view name, std::uint16_t gold, std::uint16_t lumber,
                           std::uint16_t oil) {
    return {NameField(name), gold, lumber, oil, 640, Filler::Pattern};
}

// Where Label1 lies in the window's client area: Panel1 at (6, 192), the label at (300, 24)
// in it, 73 x 19.
constexpr int kLabel1CentreX = 6 + 300 + 73 / 2;
constexpr int kLabel1CentreY = 192 + 24 + 19 / 2;

const std::string kNewName = "Keyboard Road";
constexpr std::uint16_t kTypedGold = 12345;
constexpr int kOilSteps = 3;
constexpr std::uint16_t kSliderUnit = 1285;
// How long the file dialog gets to close after the Return behind a typed path.
constexpr int kCompletionSeconds = 5;
constexpr int kMoreReturns = 3;

class EditingRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TZ", kTimeZone, 1);
        tzset();
        ASSERT_TRUE(session_.IsReady()) << "Xvfb or the session bus did not start";
        saveGames_ = {
            {"ALPHA.SAV", AsTheGameLeavesIt("Forest Run", 1000, 2000, 3000),
             LocalTime(2021, 2, 28, 23, 59, 59)},
            {"BRAVO.SAV", AsTheGameLeavesIt("Night Harbour", 40000, 500, 65535),
             LocalTime(2022, 11, 3, 9, 7, 13)},
            {"CHARLIE.SAV", AsTheGameLeavesIt("Tides of Darkness", 1000, 777, 3000),
             LocalTime(2023, 5, 17, 14, 23, 45)},
        };
        for (const SaveGameOnDisk& saveGame : saveGames_) {
            ASSERT_TRUE(
                WriteFile(PathOf(saveGame), SaveGameBytes(saveGame.fields), saveGame.modified));
        }
    }

    std::string PathOf(const SaveGameOnDisk& saveGame) const {
        return folder_.Path() + "/" + saveGame.fileName;
    }

    std::unique_ptr<ChildProcess> StartProgram() const {
        return session_.StartProgram({{"TZ", kTimeZone}});
    }

    // Waits for a modal box or dialog of the program, and gives it the keyboard.
    std::optional<std::string> FocusedBox(const ChildProcess& program,
                                          const std::string& title) const {
        const auto box = xdotool_.WaitForWindow(program.Pid(), title);
        if (!box || !xdotool_.Focus(*box)) {
            return std::nullopt;
        }
        return box;
    }

    // Closes the program's information box with Return and gives the main window the
    // keyboard back. Every key typed before the box came has been handled by then.
    bool PassInformationBox(const ChildProcess& program, const std::string& window) const {
        const auto box = FocusedBox(program, "^Information$");
        return box && xdotool_.Key({"Return"}) && xdotool_.WaitUntilHidden(*box, "Information") &&
               xdotool_.Focus(window);
    }

    std::string ScreenshotPath(const std::string& name) const {
        return std::string(ARDVANE_SCREENSHOT_FOLDER) + "/" + name;
    }

    ProgramSession session_{ARDVANE_PROGRAM};
    const Xdotool& xdotool_ = session_.Input();
    TempFolder folder_;
    std::vector<SaveGameOnDisk> saveGames_;
};

// Open the folder through the file dialog, rename the newest savegame, move the oil slider
// with the arrow keys, type a gold value into its box, save, and leave with Escape: the
// savegame on disk holds exactly those changes, and nothing else on disk changed.
TEST_F(EditingRoadTest, KeysAndOneClickChangeTheNewestSaveGameOnDisk) {
    const SaveGameOnDisk& newest = saveGames_[2];
    const std::string original = ReadFile(PathOf(newest));
    auto program = StartProgram();

    const auto window = xdotool_.WaitForWindow(program->Pid(), "Ardvane v1\\.0");
    ASSERT_TRUE(window) << "the window did not show, or its first activation did not run";
    const auto geometry = xdotool_.Geometry(*window);
    ASSERT_TRUE(geometry);
    EXPECT_NEAR(geometry->x + geometry->width / 2, VirtualDisplay::kWidth / 2, 1);
    EXPECT_NEAR(geometry->y + geometry->height / 2, VirtualDisplay::kHeight / 2, 1);
    ASSERT_TRUE(xdotool_.Focus(*window));

    ASSERT_TRUE(xdotool_.Key({"alt+o"}));
    const auto dialog = FocusedBox(*program, "Select a folder");
    ASSERT_TRUE(dialog) << "Alt+O did not open the file dialog";
    ASSERT_TRUE(xdotool_.Type(PathOf(newest)));
    ASSERT_TRUE(xdotool_.Key({"Return"}));
    // On a slow build the dialog's completion list can come up under the typed path and take
    // a Return; a person then presses it again, as often as it takes.
    for (int again = 0; again < kMoreReturns &&
                        !xdotool_.WaitUntilHidden(*dialog, "Select a folder", kCompletionSeconds);
         ++again) {
        ASSERT_TRUE(xdotool_.Key({"Return"}));
    }
    const bool dialogClosed = xdotool_.WaitUntilHidden(*dialog, "Select a folder");
    if (!dialogClosed) {
        CaptureSettledScreen(session_.DisplayName(), ScreenshotPath("e2e_dialog_still_open.png"));
    }
    ASSERT_TRUE(dialogClosed) << "see e2e_dialog_still_open.png";
    ASSERT_TRUE(xdotool_.Focus(*window));

    ASSERT_TRUE(xdotool_.Key({"alt+i"}));
    ASSERT_TRUE(PassInformationBox(*program, *window)) << "Alt+I showed no information box";
    EXPECT_TRUE(CaptureSettledScreen(session_.DisplayName(), ScreenshotPath("e2e_loaded.png")));

    // The open leaves the focus in the name box with the whole name selected.
    ASSERT_TRUE(xdotool_.Type(kNewName));
    // Shift+Tab from the name box skips the hidden value boxes and reaches the oil slider.
    std::vector<std::string> keys = {"shift+Tab"};
    keys.insert(keys.end(), kOilSteps, "Right");
    ASSERT_TRUE(xdotool_.Key(keys));
    ASSERT_TRUE(xdotool_.ClickAt(geometry->x + kLabel1CentreX, geometry->y + kLabel1CentreY));
    ASSERT_TRUE(xdotool_.Type(std::to_string(kTypedGold)));
    ASSERT_TRUE(xdotool_.Key({"Return", "alt+s"}));
    ASSERT_TRUE(PassInformationBox(*program, *window)) << "Save showed no success box";
    EXPECT_TRUE(CaptureSettledScreen(session_.DisplayName(), ScreenshotPath("e2e_saved.png")));

    ASSERT_TRUE(xdotool_.Key({"Escape"}));
    EXPECT_EQ(program->WaitForExit(60s), 0);

    std::string expected = original;
    std::string nameBlock = kNewName + '\x1A';
    nameBlock.resize(kNameBlockEnd, '\0');
    expected.replace(0, kNameBlockEnd, nameBlock);
    const std::uint16_t oil = (newest.fields.oil / kSliderUnit + kOilSteps) * kSliderUnit;
    expected[kGoldOffset] = static_cast<char>(kTypedGold & 0xFF);
    expected[kGoldOffset + 1] = static_cast<char>(kTypedGold >> 8);
    expected[kOilOffset] = static_cast<char>(oil & 0xFF);
    expected[kOilOffset + 1] = static_cast<char>(oil >> 8);
    const std::string written = ReadFile(PathOf(newest));
    EXPECT_EQ(written.substr(0, kNameBlockEnd), nameBlock);
    EXPECT_EQ(ValueAt(written, kGoldOffset), kTypedGold);
    EXPECT_EQ(ValueAt(written, kLumberOffset), newest.fields.lumber);
    EXPECT_EQ(ValueAt(written, kOilOffset), oil);
    EXPECT_TRUE(written == expected) << "a byte outside the edited fields changed";
    EXPECT_EQ(ModificationTime(PathOf(newest)), LocalTime(2023, 5, 17, 14, 23, 44))
        << "the time stamp is the scan's, in two-second steps";

    for (const SaveGameOnDisk& other : {saveGames_[0], saveGames_[1]}) {
        SCOPED_TRACE(other.fileName);
        EXPECT_TRUE(ReadFile(PathOf(other)) == SaveGameBytes(other.fields));
        EXPECT_EQ(ModificationTime(PathOf(other)), other.modified);
    }
}

}  // namespace
}  // namespace ardvane::testing
