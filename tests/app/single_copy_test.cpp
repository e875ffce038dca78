#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "tests/desktop/close_request.h"
#include "tests/desktop/program_session.h"

namespace {

using ardvane::testing::ChildProcess;
using ardvane::testing::ProgramSession;
using ardvane::testing::RequestClose;
using namespace std::chrono_literals;

constexpr auto kStartTime = 60s;
// The caption once the window's first activation has run.
const std::string kActivatedCaption = "\"Warcraft 2\" Ardvane v1.0";

// The real program under an X server of the test's own, without a window manager; every
// test has its own runtime folder, so its marker meets no other test's.
class SingleCopyTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(session_.IsReady()) << "Xvfb did not start"; }

    std::unique_ptr<ChildProcess> Start() const { return session_.StartProgram(); }

    // The program's window once its first activation ran, without any help from outside.
    std::optional<std::string> WaitForActivatedWindow(const ChildProcess& program) const {
        return xdotool_.WaitForWindow(program.Pid(), "Ardvane v1\\.0");
    }

    std::size_t VisibleProgramWindows() const {
        return xdotool_.VisibleWindowsNamed("Ardvane").size();
    }

    // Exit by the keyboard: Escape in a window without changes.
    std::optional<int> ExitByEscape(ChildProcess& program, const std::string& window) const {
        EXPECT_TRUE(xdotool_.Focus(window));
        EXPECT_TRUE(xdotool_.Key({"Escape"}));
        return program.WaitForExit(kStartTime);
    }

    // The title bar's close button. Qt may leave a lone close request waiting until the next
    // event of the X server arrives (a bare Qt window does the same), so the request is made
    // again, as a person would click again, until the program ends.
    std::optional<int> CloseByTitleBar(ChildProcess& program, const std::string& window) const {
        const auto deadline = std::chrono::steady_clock::now() + kStartTime;
        std::optional<int> exitCode;
        while (!exitCode && std::chrono::steady_clock::now() < deadline) {
            EXPECT_TRUE(RequestClose(session_.DisplayName(), window));
            exitCode = program.WaitForExit(1s);
        }
        return exitCode;
    }

    ProgramSession session_{ARDVANE_PROGRAM};
    const ardvane::testing::Xdotool& xdotool_ = session_.Input();
};

TEST_F(SingleCopyTest, ASecondStartEndsAtOnceWithZeroAndLeavesTheFirstAlone) {
    auto first = Start();
    const auto window = WaitForActivatedWindow(*first);
    ASSERT_TRUE(window);

    auto second = Start();
    EXPECT_EQ(second->WaitForExit(kStartTime), 0);

    EXPECT_TRUE(first->IsRunning());
    EXPECT_EQ(VisibleProgramWindows(), 1u);
    EXPECT_EQ(xdotool_.WindowName(*window), kActivatedCaption);
    EXPECT_EQ(ExitByEscape(*first, *window), 0);
}

TEST_F(SingleCopyTest, OfTwoStartsAtOnceExactlyOneKeepsRunning) {
    auto one = Start();
    auto other = Start();

    std::optional<int> oneEnded, otherEnded;
    const auto deadline = std::chrono::steady_clock::now() + kStartTime;
    while (!oneEnded && !otherEnded && std::chrono::steady_clock::now() < deadline) {
        oneEnded = one->WaitForExit(20ms);
        otherEnded = other->WaitForExit(20ms);
    }
    ASSERT_NE(oneEnded.has_value(), otherEnded.has_value()) << "exactly one must give way";
    EXPECT_EQ(oneEnded.value_or(0) + otherEnded.value_or(0), 0) << "it gives way with 0";

    ChildProcess& survivor = oneEnded ? *other : *one;
    const auto window = WaitForActivatedWindow(survivor);
    ASSERT_TRUE(window);
    EXPECT_TRUE(survivor.IsRunning());
    EXPECT_EQ(VisibleProgramWindows(), 1u);
    EXPECT_EQ(ExitByEscape(survivor, *window), 0);
}

// However the first copy ended, it left no marker behind: the next start runs.
TEST_F(SingleCopyTest, AStartAfterTheFirstCopyEndedRuns) {
    enum class Ending { ExitByEscape, ClosedByTitleBar, Killed };
    const struct {
        const char* name;
        Ending ending;
        int exitCode;
    } rows[] = {
        {"exit_by_escape", Ending::ExitByEscape, 0},
        {"closed_by_title_bar", Ending::ClosedByTitleBar, 0},
        {"killed", Ending::Killed, 128 + SIGKILL},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto first = Start();
        const auto firstWindow = WaitForActivatedWindow(*first);
        ASSERT_TRUE(firstWindow);
        switch (row.ending) {
            case Ending::ExitByEscape:
                EXPECT_EQ(ExitByEscape(*first, *firstWindow), row.exitCode);
                break;
            case Ending::ClosedByTitleBar:
                EXPECT_EQ(CloseByTitleBar(*first, *firstWindow), row.exitCode);
                break;
            case Ending::Killed:
                first->Signal(SIGKILL);
                EXPECT_EQ(first->WaitForExit(kStartTime), row.exitCode);
                break;
        }

        auto next = Start();
        const auto nextWindow = WaitForActivatedWindow(*next);
        ASSERT_TRUE(nextWindow) << "the next start gave way to a copy that had ended";
        EXPECT_TRUE(next->IsRunning());
        EXPECT_EQ(ExitByEscape(*next, *nextWindow), 0);
    }
}

}  // namespace
