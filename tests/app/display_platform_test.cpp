/*
 * Checks how the display platform is chosen. ShouldRunThroughXWayland is checked on a table of the
 * user's choice, the Wayland display and the X display. A separate probe program is then run as a
 * Wayland session would start it, and what it prints shows which platform Qt really picked.
 */
#include "app/display_platform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/desktop/command.h"
#include "tests/support/virtual_display.h"

namespace {

using ardvane::ShouldRunThroughXWayland;
using ardvane::testing::CommandResult;
using ardvane::testing::EnvironmentChanges;
using ardvane::testing::ErrorOutput;
using ardvane::testing::RunCommand;
using ardvane::testing::VirtualDisplay;
using ::testing::HasSubstr;
using ::testing::Not;

// nullptr stands for an unset variable. An empty choice counts as no choice, but an empty display
// counts as no display. The answer is true only when nothing was chosen and both displays are
// non-empty.
TEST(DisplayPlatformTest, XWaylandOnlyWhereBothDisplaysAreThereAndTheUserChoseNothing) {
    const struct {
        const char* name;
        const char* chosenPlatform;
        const char* waylandDisplay;
        const char* xDisplay;
        bool throughXWayland;
    } rows[] = {
        {"wayland_session_with_xwayland", nullptr, "wayland-0", ":0", true},
        {"empty_choice_counts_as_none", "", "wayland-0", ":0", true},
        {"user_chose_wayland", "wayland", "wayland-0", ":0", false},
        {"user_chose_offscreen", "offscreen", "wayland-0", ":0", false},
        {"x_session", nullptr, nullptr, ":0", false},
        {"wayland_without_xwayland", nullptr, "wayland-0", nullptr, false},
        {"wayland_with_empty_x_display", nullptr, "wayland-0", "", false},
        {"empty_wayland_display", nullptr, "", ":0", false},
        {"no_display_at_all", nullptr, nullptr, nullptr, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ShouldRunThroughXWayland(row.chosenPlatform, row.waylandDisplay, row.xDisplay),
                  row.throughXWayland);
    }
}

// The platform Qt picked in a process of its own, started as a Wayland session starts a program:
// a Wayland display (one that does not exist, so no compositor is needed), an X display of the
// test's own as XWayland offers it, and QT_QPA_PLATFORM as given, or unset for nullptr.
class PickedPlatformTest : public ::testing::Test {
  protected:
    // An empty display name means Xvfb did not start; every probe would then be meaningless, so
    // the test stops.
    void SetUp() override { ASSERT_FALSE(display_.Name().empty()) << "Xvfb did not start"; }

    CommandResult Probe(const char* chosenPlatform) const {
        std::vector<std::string> argv = {"env"};
        // env -u takes QT_QPA_PLATFORM out of the probe's environment, so the nullptr case tests
        // an unset variable rather than an empty one.
        if (chosenPlatform == nullptr) {
            argv.insert(argv.end(), {"-u", "QT_QPA_PLATFORM"});
        }
        argv.emplace_back(ARDVANE_PLATFORM_PROBE);
        EnvironmentChanges changes = {{"DISPLAY", display_.Name()},
                                      {"WAYLAND_DISPLAY", "ardvane-test-no-such-display"},
                                      {"XDG_SESSION_TYPE", "wayland"}};
        if (chosenPlatform != nullptr) {
            changes["QT_QPA_PLATFORM"] = chosenPlatform;
        }
        return RunCommand(argv, changes, 60, ErrorOutput::Collected);
    }

  private:
    VirtualDisplay display_;
};

TEST_F(PickedPlatformTest, UnderWaylandWithXWaylandQtGoesStraightToX) {
    const CommandResult result = Probe(nullptr);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "xcb\n");
    // Had Qt tried Wayland first, its failure to reach the missing Wayland display would show in
    // standard error.
    EXPECT_THAT(result.errors, Not(HasSubstr("wayland"))) << "Qt tried the Wayland platform first";
}

// With both displays present, a user's choice of offscreen must still be kept and not replaced by
// xcb.
TEST_F(PickedPlatformTest, ThePlatformTheUserSetWins) {
    const CommandResult result = Probe("offscreen");
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_EQ(result.output, "offscreen\n");
}

}  // namespace
