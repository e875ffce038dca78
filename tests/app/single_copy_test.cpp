#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/desktop/close_request.h"
#include "tests/desktop/program_session.h"
#include "tests/support/temp_folder.h"

namespace {

using ardvane::testing::ChildProcess;
using ardvane::testing::ProgramSession;
using ardvane::testing::RequestClose;
using ardvane::testing::TempFolder;
using namespace std::chrono_literals;

constexpr auto kStartTime = 60s;
// The caption once the window's first activation has run.
const std::string kActivatedCaption = "\"Warcraft 2\" Ardvane v1.0";

// The real program under an X server of the test's own, without a window manager; every
// test has its own runtime folder, so its marker meets no other test's.
class SingleCopyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session_.IsReady()) << "Xvfb or the session bus did not start";
    }

    std::unique_ptr<ChildProcess> Start(const std::vector<std::string>& arguments = {}) const {
        return session_.StartProgram({}, arguments);
    }

    // Whether the window holds a folder of savegames: Enter then clicks Save, which has
    // nothing to save, rather than Open. The box or dialog that came is closed again.
    std::optional<bool> HoldsSaveGames(const ChildProcess& program,
                                       const std::string& window) const {
        if (!xdotool_.Focus(window) || !xdotool_.Key({"Return"})) {
            return std::nullopt;
        }
        const auto box = xdotool_.WaitForWindow(program.Pid(), "^Information$|^Select a folder");
        if (!box) {
            return std::nullopt;
        }
        const bool information = xdotool_.WindowName(*box) == "Information";
        if (!xdotool_.Focus(*box) || !xdotool_.Key({information ? "Return" : "Escape"}) ||
            !xdotool_.WaitUntilHidden(*box, information ? "^Information$" : "^Select a folder")) {
            return std::nullopt;
        }
        return information;
    }

    std::string SocketPath() const { return session_.RuntimeFolder() + "/quenmark.socket"; }

    // Connects to the running copy's socket as any program of the user could, and sends bytes.
    bool SendRaw(const std::string& bytes) const {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, SocketPath().c_str(), sizeof(address.sun_path) - 1);
        const bool sent =
            connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
            write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        close(fd);
        return sent;
    }

    // A folder with one savegame, enough for the reader to list it.
    std::string MakeSaveGame() const {
        const std::string path = saveGames_.Path() + "/ONE.SAV";
        std::ofstream(path, std::ios::binary) << std::string(600, '\0');
        return path;
    }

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
    TempFolder saveGames_;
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

// The path given to a second start opens in the first copy's window, as Open would open it;
// the second copy shows nothing and ends with 0.
TEST_F(SingleCopyTest, ASecondStartHandsItsPathToTheFirst) {
    const std::string saveGame = MakeSaveGame();
    const struct {
        const char* name;
        std::string path;
    } rows[] = {{"savegame", saveGame}, {"folder", saveGames_.Path()}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto first = Start();
        const auto window = WaitForActivatedWindow(*first);
        ASSERT_TRUE(window);
        EXPECT_EQ(HoldsSaveGames(*first, *window), false);

        auto second = Start({row.path});
        EXPECT_EQ(second->WaitForExit(kStartTime), 0);
        EXPECT_EQ(VisibleProgramWindows(), 1u);
        EXPECT_EQ(HoldsSaveGames(*first, *window), true);
        EXPECT_EQ(ExitByEscape(*first, *window), 0);
    }
}

TEST_F(SingleCopyTest, APathGivenAtTheFirstStartOpensAtOnce) {
    auto program = Start({MakeSaveGame()});
    const auto window = WaitForActivatedWindow(*program);
    ASSERT_TRUE(window);
    EXPECT_EQ(HoldsSaveGames(*program, *window), true);
    EXPECT_EQ(ExitByEscape(*program, *window), 0);
}

// Anything on the socket but a path that names something changes nothing, and the running
// copy goes on taking hand-overs. The socket is the user's alone.
TEST_F(SingleCopyTest, GarbageOnTheSocketIsIgnored) {
    const std::string saveGame = MakeSaveGame();
    auto first = Start();
    const auto window = WaitForActivatedWindow(*first);
    ASSERT_TRUE(window);
    struct stat info;
    ASSERT_EQ(stat(SocketPath().c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    for (const std::string& garbage :
         {std::string("ONE.SAV"), saveGame + std::string(1, '\0') + "x",
          std::string(PATH_MAX + 100, '/'), saveGames_.Path() + "/NONE.SAV",
          std::string("\xff\xfe\x00\x01", 4)}) {
        EXPECT_TRUE(SendRaw(garbage));
    }
    EXPECT_TRUE(first->IsRunning());
    EXPECT_EQ(HoldsSaveGames(*first, *window), false);

    auto second = Start({saveGame});
    EXPECT_EQ(second->WaitForExit(kStartTime), 0);
    EXPECT_EQ(HoldsSaveGames(*first, *window), true);
    EXPECT_EQ(ExitByEscape(*first, *window), 0);
}

// A first copy that cannot answer (stopped here) does not hold the second one up; it takes
// the path once it runs again.
TEST_F(SingleCopyTest, AFirstCopyThatDoesNotAnswerDoesNotHoldTheSecond) {
    const std::string saveGame = MakeSaveGame();
    auto first = Start();
    const auto window = WaitForActivatedWindow(*first);
    ASSERT_TRUE(window);
    first->Signal(SIGSTOP);
    auto second = Start({saveGame});
    EXPECT_EQ(second->WaitForExit(kStartTime), 0);
    first->Signal(SIGCONT);
    EXPECT_EQ(HoldsSaveGames(*first, *window), true);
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
