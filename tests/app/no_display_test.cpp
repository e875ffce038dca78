/*
 * Runs the real program where no display can be reached, in three environments. Each time it must
 * write one exact line to standard error, write nothing to standard output and exit with 1. A
 * second test shows that help and version still work without any display.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/desktop/command.h"
#include "tests/support/table_row.h"
#include "tests/support/temp_folder.h"

namespace ardvane::testing {
namespace {

// After the TableRow part, each case gives the DISPLAY value and the QT_QPA_PLATFORM value.
struct NoDisplayCase : TableRow {
    const char* display;
    const char* platform;
};

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

// Started where no display can be reached, the window says so in one line and points to the
// terminal's program, without the abort Qt would end with.
TEST_P(NoDisplayTest, SaysSoInOneLineAndEndsWithOne) {
    const TempFolder runtime;
    // A fresh runtime folder keeps any other copy's marker away, which could otherwise make the
    // program give way with 0 before it looks for a display.
    const CommandResult result = RunCommand({ARDVANE_PROGRAM},
                                            {{"DISPLAY", GetParam().display},
                                             {"WAYLAND_DISPLAY", ""},
                                             {"QT_QPA_PLATFORM", GetParam().platform},
                                             {"XDG_RUNTIME_DIR", runtime.Path()}},
                                            60, ErrorOutput::Collected);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.errors,
              "ardvane: no display found (DISPLAY or WAYLAND_DISPLAY); in a "
              "terminal, use ardvane-cli\n");
}

// DISPLAY is empty in the first case and names an unreachable display in the other two; in the
// last, xcb is chosen by the user.
INSTANTIATE_TEST_SUITE_P(
    Places, NoDisplayTest,
    ::testing::Values(NoDisplayCase{"Unset", "", ""}, NoDisplayCase{"Unreachable", ":4095", ""},
                      NoDisplayCase{"UnreachableChosenByTheUser", ":4095", "xcb"}),
    RowId());

TEST(NoDisplayTest, HelpAndVersionNeedNoDisplay) {
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        const CommandResult result =
            RunCommand({ARDVANE_PROGRAM, option}, {{"DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}, 60,
                       ErrorOutput::Collected);
        EXPECT_EQ(result.exitCode, 0);
        // Help and version must both name the program and exit with 0 even though DISPLAY is
        // empty.
        EXPECT_NE(result.output.find("ardvane"), std::string::npos);
    }
}

}  // namespace
}  // namespace ardvane::testing
