#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/desktop/command.h"
#include "tests/desktop/program_session.h"
#include "tests/support/game_savegames.h"
#include "tests/support/savegame_bytes.h"
#include "tests/support/temp_folder.h"

namespace ardvane::testing {
namespace {

using namespace std::chrono_literals;

// Where each value row's label lies in the window's client area: Panel1 at (6, 192), the rows
// 66 apart from 6 on, each label 18 below its row's top, 19 high.
constexpr int kLabelCentreX = 6 + 300 + 73 / 2;
int LabelCentreY(int row) {
    return 192 + 6 + 66 * row + 18 + 19 / 2;
}

// ardvane-cli changes a savegame; the real window opened on its folder then shows the new name
// and values. What a box shows is read as a person would take it: selected and copied.
class CliThenWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session_.IsReady()) << "Xvfb or the session bus did not start";
    }

    // The text the program put on the clipboard.
    std::optional<std::string> Clipboard() const {
        const CommandResult result = RunCommand({"xclip", "-o", "-selection", "clipboard"},
                                                {{"DISPLAY", session_.DisplayName()}}, 10);
        return result.exitCode == 0 ? std::optional(result.output) : std::nullopt;
    }

    // Copies the focused box's selected text and reads it back. The program handles the key
    // in its own time, so the clipboard is read until it holds what is expected, for at most
    // a few seconds; then whatever it holds.
    std::optional<std::string> CopiedText(const std::string& expected) const {
        if (!xdotool_.Key({"ctrl+c"})) {
            return std::nullopt;
        }
        std::optional<std::string> copied;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        do {
            copied = Clipboard();
        } while (copied != expected && std::chrono::steady_clock::now() < deadline);
        return copied;
    }

    ProgramSession session_{ARDVANE_PROGRAM};
    const Xdotool& xdotool_ = session_.Input();
    TempFolder folder_;
    TempFolder cliState_;
};

TEST_F(CliThenWindowTest, TheWindowShowsWhatSetWrote) {
    ASSERT_TRUE(
        folder_.Write("GAME.SAV", WithGameHeader(SaveGameBytes({NameField("Forest Run"), 1000, 2000,
                                                                3000, 640, Filler::Pattern}))));
    const CommandResult set =
        RunCommand({ARDVANE_CLI_PROGRAM, "set", folder_.PathOf("GAME.SAV"), "--name",
                    "Set From Afar", "--gold", "max", "--lumber", "1234", "--oil", "7"},
                   {{"XDG_STATE_HOME", cliState_.Path()}});
    ASSERT_EQ(set.exitCode, 0);

    auto program = session_.StartProgram({}, {folder_.PathOf("GAME.SAV")});
    const auto window = xdotool_.WaitForWindow(program->Pid(), "Ardvane v1\\.0");
    ASSERT_TRUE(window) << "the window did not show";
    ASSERT_TRUE(xdotool_.Focus(*window));
    const auto geometry = xdotool_.Geometry(*window);
    ASSERT_TRUE(geometry);

    // The open leaves the focus in the name box with the whole name selected.
    EXPECT_EQ(CopiedText("Set From Afar"), "Set From Afar");
    const char* expected[] = {"65535", "1234", "7"};
    for (int row = 0; row < 3; ++row) {
        // A click on a value opens its box with the value selected.
        ASSERT_TRUE(xdotool_.ClickAt(geometry->x + kLabelCentreX, geometry->y + LabelCentreY(row)));
        EXPECT_EQ(CopiedText(expected[row]), expected[row]) << "row " << row;
    }
    ASSERT_TRUE(xdotool_.Key({"Escape"}));
    EXPECT_EQ(program->WaitForExit(60s), 0);
}

}  // namespace
}  // namespace ardvane::testing
