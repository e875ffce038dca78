/*
 * Checks that the desktop entry's StartupWMClass names the class the real window carries. The
 * value is read from the entry file at ARDVANE_DESKTOP_ENTRY, the program is started in a
 * ProgramSession, and xprop reads the window's WM_CLASS. Its second quoted string, the class, must
 * equal the entry's value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/desktop/command.h"
#include "tests/desktop/program_session.h"

namespace {

using ardvane::testing::ProgramSession;
using ardvane::testing::RunCommand;
using namespace std::chrono_literals;

// Returns the text after "key=" on the first line that starts with it, with no trimming. A file
// that cannot be opened fails the first getline, so it gives nullopt just as a missing key does.
std::optional<std::string> DesktopEntryValue(const std::string& key) {
    std::ifstream entry(ARDVANE_DESKTOP_ENTRY);
    for (std::string line; std::getline(entry, line);) {
        if (line.starts_with(key + "=")) {
            return line.substr(key.size() + 1);
        }
    }
    return std::nullopt;
}

// The strings of an xprop line such as   WM_CLASS(STRING) = "ardvane", "\"A\" B"
std::vector<std::string> QuotedStrings(const std::string& line) {
    std::vector<std::string> strings;
    std::optional<std::string> current;
    // current is empty outside quotes. Inside them a backslash takes the next byte as it is, and a
    // closing quote ends the string; text between strings is skipped. For "ardvane", "\"A\" B"
    // this gives ardvane and "A" B. A string left without its closing quote is dropped.
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (!current) {
            if (c == '"') {
                current.emplace();
            }
        } else if (c == '\\' && k + 1 < line.size()) {
            current->push_back(line[++k]);
        } else if (c == '"') {
            strings.push_back(*current);
            current.reset();
        } else {
            current->push_back(c);
        }
    }
    return strings;
}

// An X11 desktop finds the entry of a running window by its class, so the entry must name
// the class that the real window carries.
TEST(DesktopEntryTest, StartupWMClassIsTheClassOfTheRealWindow) {
    const auto startupClass = DesktopEntryValue("StartupWMClass");
    ASSERT_TRUE(startupClass) << "no StartupWMClass in " << ARDVANE_DESKTOP_ENTRY;
    ProgramSession session(ARDVANE_PROGRAM);
    ASSERT_TRUE(session.IsReady()) << "Xvfb or the session bus did not start";
    auto program = session.StartProgram();
    const auto window = session.Input().WaitForWindow(program->Pid(), "Ardvane v1\\.0");
    ASSERT_TRUE(window);

    // DISPLAY is set so that xprop asks the test's own X server, not the user's.
    const auto xprop =
        RunCommand({"xprop", "-id", *window, "WM_CLASS"}, {{"DISPLAY", session.DisplayName()}});
    ASSERT_EQ(xprop.exitCode, 0);
    const std::vector<std::string> instanceAndClass = QuotedStrings(xprop.output);
    // WM_CLASS holds the instance name and then the class; the raw output is printed if the count
    // is not two.
    ASSERT_EQ(instanceAndClass.size(), 2u) << xprop.output;
    EXPECT_EQ(instanceAndClass[1], *startupClass);

    EXPECT_TRUE(session.Input().Focus(*window));
    EXPECT_TRUE(session.Input().Key({"Escape"}));
    EXPECT_EQ(program->WaitForExit(60s), 0);
}

}  // namespace
