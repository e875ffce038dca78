// The window gives the scenario list, the name box and the value boxes colours of its own.
// Whatever the desktop's theme, light or dark, the text drawn on those colours stays readable:
// read from the screen, with the program drawn by the desktop's real platform theme.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/desktop/program_session.h"
#include "tests/desktop/screen_capture.h"
#include "tests/desktop/text_on_colour.h"
#include "tests/support/colour_contrast.h"
#include "tests/support/file_bytes.h"
#include "tests/support/savegame_bytes.h"
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane::testing {
namespace {

// The window's own colours: the scenario list's, and the name box's and value boxes'.
constexpr Rgb kScenarioListColour{0, 255, 64};
constexpr Rgb kEditBoxColour{0, 255, 255};

// Where the text lies in the window's client area. The scenario list lies at (18, 60) and the
// name box at (18, 156), 367 x 24 each; the gold box at (306, 214), 73 x 24. The areas keep
// inside their frames, and left of the list's arrow.
constexpr ScreenArea kScenarioListText{21, 63, 340, 18};
constexpr ScreenArea kNameBoxText{21, 159, 361, 18};
constexpr ScreenArea kGoldBoxText{309, 217, 67, 18};
// The open list puts the selected item over the list itself; the next item, 16 pixels high,
// follows right below it.
constexpr ScreenArea kSecondItemText{22, 77, 359, 16};
// The gold label, which opens the gold box when clicked.
constexpr int kGoldLabelX = 6 + 300 + 73 / 2;
constexpr int kGoldLabelY = 192 + 24 + 19 / 2;
// A point of the window's own background, left of every control.
constexpr int kPlainX = 2;
constexpr int kPlainY = 2;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

bool IsDark(Rgb colour) {
    return ContrastRatio(colour, kBlack) < ContrastRatio(colour, kWhite);
}

struct Desktop : TableRow {
    EnvironmentChanges theme;
    bool dark;
};

// GNOME's own theme, light and dark, through Qt's GTK platform theme; and Qt's own colours
// where there is no desktop to follow.
const Desktop kDesktops[] = {
    {{"GnomeLight"},
     {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita"}, {"NO_AT_BRIDGE", "1"}},
     false},
    {{"GnomeDark"},
     {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}, {"NO_AT_BRIDGE", "1"}},
     true},
    {{"QtOwn"},
     {{"QT_QPA_PLATFORMTHEME", ""}, {"XDG_CURRENT_DESKTOP", ""}, {"DESKTOP_SESSION", ""}},
     false},
};

class ReadableColoursTest : public ::testing::TestWithParam<Desktop> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session_.IsReady()) << "Xvfb or the session bus did not start";
        ASSERT_TRUE(WriteFile(folder_.Path() + "/HARBOUR.SAV",
                              SaveGameBytes({NameField("Defend the harbour"), 40000, 9000, 1000})));
        ASSERT_TRUE(WriteFile(folder_.Path() + "/CAMPAIGN.SAV",
                              SaveGameBytes({NameField("Orc campaign 3"), 2500, 1200, 800})));
    }

    // The settled screen, also saved beside the test to look at.
    std::optional<ScreenImage> Grab(const std::string& step) const {
        const std::string picture = std::string(ARDVANE_SCREENSHOT_FOLDER) + "/colours_" +
                                    GetParam().id + "_" + step + ".png";
        EXPECT_TRUE(CaptureSettledScreen(session_.DisplayName(), picture));
        return SettledScreenImage(session_.DisplayName());
    }

    static ScreenArea OnScreen(ScreenArea area, const WindowGeometry& window) {
        return {window.x + area.x, window.y + area.y, area.width, area.height};
    }

    static void ExpectReadable(const ScreenImage& image, ScreenArea area, Rgb colour,
                               const char* what) {
        const TextReading reading = ReadTextOn(image, area, colour);
        EXPECT_GE(reading.rows, area.height / 2) << what << ": the area is not on its colour";
        EXPECT_GE(reading.contrast, kReadableContrast)
            << what << ": text " << HexOf(reading.text) << " on " << HexOf(reading.background)
            << ", contrast " << reading.contrast;
    }

    ProgramSession session_{ARDVANE_PROGRAM};
    const Xdotool& xdotool_ = session_.Input();
    TempFolder folder_;
};

TEST_P(ReadableColoursTest, TextOnTheWindowsOwnColoursIsReadable) {
    const auto program = session_.StartProgram(GetParam().theme, {folder_.Path()});
    const auto window = xdotool_.WaitForWindow(program->Pid(), "Ardvane v1\\.0");
    ASSERT_TRUE(window);
    const auto client = xdotool_.Geometry(*window);
    ASSERT_TRUE(client);
    ASSERT_TRUE(xdotool_.Focus(*window));

    // Tab leaves the name box: its name is no longer selected, and no cursor blinks in it.
    ASSERT_TRUE(xdotool_.Key({"Tab"}));
    const auto loaded = Grab("loaded");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(IsDark(loaded->At(client->x + kPlainX, client->y + kPlainY)), GetParam().dark)
        << "the window does not show the desktop's theme: is qt6-gtk-platformtheme installed?";
    ExpectReadable(*loaded, OnScreen(kScenarioListText, *client), kScenarioListColour,
                   "scenario list");
    ExpectReadable(*loaded, OnScreen(kNameBoxText, *client), kEditBoxColour, "name box");

    // The gold box opens with its text selected; Shift+Tab leaves it open, unselected.
    ASSERT_TRUE(xdotool_.ClickAt(client->x + kGoldLabelX, client->y + kGoldLabelY));
    ASSERT_TRUE(xdotool_.Key({"shift+Tab"}));
    const auto goldBox = Grab("gold_box");
    ASSERT_TRUE(goldBox);
    ExpectReadable(*goldBox, OnScreen(kGoldBoxText, *client), kEditBoxColour, "gold box");

    // The item under the pointer shows the desktop's selection colours; the other item lies on
    // the list's colour.
    ASSERT_TRUE(xdotool_.ClickAt(client->x + kScenarioListText.x + kScenarioListText.width / 2,
                                 client->y + kScenarioListText.y + kScenarioListText.height / 2));
    const auto openList = Grab("open_list");
    ASSERT_TRUE(openList);
    ExpectReadable(*openList, OnScreen(kSecondItemText, *client), kScenarioListColour,
                   "open scenario list");
}

INSTANTIATE_TEST_SUITE_P(Desktops, ReadableColoursTest, ::testing::ValuesIn(kDesktops), RowId());

}  // namespace
}  // namespace ardvane::testing
