// The real program under a window manager (openbox), which frames its windows: the main
// window and the message boxes sit in the middle of the screen with their frames.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "tests/desktop/frame_geometry.h"
#include "tests/desktop/program_session.h"
#include "tests/desktop/screen_capture.h"

namespace ardvane::testing {
namespace {

using namespace std::chrono_literals;

// The room left of and right of the frame, and above and below it.
struct Gaps {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

Gaps GapsAround(const WindowGeometry& frame) {
    return {frame.x, VirtualDisplay::kWidth - frame.x - frame.width, frame.y,
            VirtualDisplay::kHeight - frame.y - frame.height};
}

// Centred: the gaps on either side differ by the odd pixel at most.
bool IsCentred(const WindowGeometry& frame) {
    const Gaps gaps = GapsAround(frame);
    return std::abs(gaps.left - gaps.right) <= 1 && std::abs(gaps.top - gaps.bottom) <= 1;
}

std::string Described(const WindowGeometry& frame) {
    const Gaps gaps = GapsAround(frame);
    return "gaps left " + std::to_string(gaps.left) + ", right " + std::to_string(gaps.right) +
           ", top " + std::to_string(gaps.top) + ", bottom " + std::to_string(gaps.bottom);
}

class WindowManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(session_.IsReady()) << "Xvfb, the session bus or openbox did not start";
    }

    // The window's frame once it is centred, or as it is after a while.
    std::optional<WindowGeometry> SettledFrame(const std::string& window) const {
        std::optional<WindowGeometry> frame;
        for (const auto end = std::chrono::steady_clock::now() + 10s;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms)) {
            frame = FrameGeometry(session_.DisplayName(), window);
            if (frame && IsCentred(*frame)) {
                break;
            }
        }
        return frame;
    }

    std::string ScreenshotPath(const std::string& name) const {
        return std::string(ARDVANE_SCREENSHOT_FOLDER) + "/" + name;
    }

    ProgramSession session_{ARDVANE_PROGRAM, WindowManagement::Openbox};
    const Xdotool& xdotool_ = session_.Input();
};

TEST_F(WindowManagerTest, MainWindowAndMessageBoxAreCentredWithTheirFrames) {
    auto program = session_.StartProgram();
    const auto window = xdotool_.WaitForWindow(program->Pid(), "Ardvane v1\\.0");
    ASSERT_TRUE(window);
    const auto windowFrame = SettledFrame(*window);
    ASSERT_TRUE(windowFrame);
    // openbox gives the fixed 403 x 439 client area a title bar and borders.
    EXPECT_GT(windowFrame->height, 439) << "no frame: openbox does not manage the window";
    EXPECT_TRUE(IsCentred(*windowFrame)) << Described(*windowFrame);

    ASSERT_TRUE(xdotool_.Focus(*window));
    ASSERT_TRUE(xdotool_.Key({"alt+i"}));
    const auto box = xdotool_.WaitForWindow(program->Pid(), "^Information$");
    ASSERT_TRUE(box);
    const auto boxFrame = SettledFrame(*box);
    ASSERT_TRUE(boxFrame);
    EXPECT_TRUE(IsCentred(*boxFrame)) << "frame at " << boxFrame->x << "," << boxFrame->y << ", "
                                      << boxFrame->width << "x" << boxFrame->height;
    EXPECT_TRUE(CaptureSettledScreen(session_.DisplayName(), ScreenshotPath("e2e_openbox.png")));

    ASSERT_TRUE(xdotool_.Key({"Return"}));
    ASSERT_TRUE(xdotool_.WaitUntilHidden(*box, "Information"));
    ASSERT_TRUE(xdotool_.Key({"Escape"}));
    EXPECT_EQ(program->WaitForExit(60s), 0);
}

}  // namespace
}  // namespace ardvane::testing
