// Keys typed right behind a mnemonic, in one go through the X server (xdotool sends them 60 ms
// apart, well within the 100 ms Qt takes for its own mnemonic click): they go to the box or
// dialog the mnemonic opened, never to the main window behind it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "tests/desktop/program_session.h"

namespace ardvane::testing {
namespace {

using namespace std::chrono_literals;

// Qt's own click for a mnemonic came 100 ms after the key; a second window opened by such a
// late click shows well within this.
constexpr auto kLateClickTime = 1s;

class TypedAheadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session_.IsReady()) << "Xvfb or the session bus did not start";
    }

    // The most windows of that name seen at once while the time runs.
    std::size_t MostShownDuring(const std::string& nameContains,
                                std::chrono::milliseconds time) const {
        std::size_t most = 0;
        for (const auto end = std::chrono::steady_clock::now() + time;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
            most = std::max(most, xdotool_.VisibleWindowsNamed(nameContains).size());
        }
        return most;
    }

    ProgramSession session_{ARDVANE_PROGRAM};
    const Xdotool& xdotool_ = session_.Input();
};

TEST_F(TypedAheadTest, KeysRightBehindAMnemonicGoToWhatItOpened) {
    auto program = session_.StartProgram();
    const auto window = xdotool_.WaitForWindow(program->Pid(), "Ardvane v1\\.0");
    ASSERT_TRUE(window);
    ASSERT_TRUE(xdotool_.Focus(*window));

    // The Escape closes the information box; it does not reach Exit. On a slow build (the
    // sanitizers) it can come before the box holds the keyboard: then Qt drops it, as it drops
    // every key for a window that a box blocks, and the box stays for a key of its own.
    ASSERT_TRUE(xdotool_.Key({"alt+i", "Escape"}));
    std::this_thread::sleep_for(kLateClickTime);
    ASSERT_TRUE(program->IsRunning()) << "the program ended: the Escape ran Exit";
    // On a loaded machine the box can also show only after the pause: then it drops the Open
    // keys too, so Open is asked for again once the box is closed.
    std::optional<std::string> dialog;
    for (int attempt = 0; attempt < 3 && !dialog && program->IsRunning(); ++attempt) {
        for (const std::string& box : xdotool_.VisibleWindowsNamed("^Information$")) {
            ASSERT_TRUE(xdotool_.Focus(box) && xdotool_.Key({"Escape"}));
            ASSERT_TRUE(xdotool_.WaitUntilHidden(box, "Information"));
        }
        // Without a window manager the keyboard goes back to the main window by hand. Only the
        // main window opens the file dialog, and only when no box blocks it any more.
        ASSERT_TRUE(xdotool_.Focus(*window));
        ASSERT_TRUE(xdotool_.Key({"alt+o", "Return"}));
        dialog = xdotool_.WaitForWindow(program->Pid(), "Select a folder", 20);
    }
    ASSERT_TRUE(dialog) << (program->IsRunning() ? "the information box stayed open"
                                                 : "the program ended: the Escape ran Exit");
    EXPECT_TRUE(xdotool_.VisibleWindowsNamed("^Information$").empty());

    // The Return did not ask the main window for a second dialog (in the dialog an empty name
    // keeps it open).
    EXPECT_EQ(MostShownDuring("Select a folder", kLateClickTime), 1u);

    ASSERT_TRUE(xdotool_.Key({"Escape"}));
    ASSERT_TRUE(xdotool_.WaitUntilHidden(*dialog, "Select a folder"));
    ASSERT_TRUE(xdotool_.Focus(*window));
    ASSERT_TRUE(xdotool_.Key({"Escape"}));
    EXPECT_EQ(program->WaitForExit(60s), 0);
}

}  // namespace
}  // namespace ardvane::testing
