/*
 * Starts openbox on a display and waits until it manages the screen. The constructor opens an X
 * connection first and gives up when it cannot. It launches openbox with its config and cache
 * folders in home_, then polls the root window every 20 ms for _NET_SUPPORTING_WM_CHECK. running_
 * becomes true only if that property appears within 30 seconds while openbox still runs.
 */
#include "tests/desktop/window_manager.h"

#include <chrono>
#include <thread>

#include "tests/desktop/x_connection.h"

namespace ardvane::testing {
namespace {

// A window manager names its own check window on the root window once it manages the screen.
bool IsManaged(const XConnection& connection) {
    return !connection.NumbersOf(connection.Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW)
                .empty();
}

}  // namespace

WindowManager::WindowManager(const std::string& display) {
    const XConnection connection(display);
    if (!connection.IsOpen()) {
        // On an unreachable display no process starts and IsRunning stays false.
        return;
    }
    process_ = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--sm-disable"},
                                              EnvironmentChanges{{"DISPLAY", display},
                                                                 {"XDG_CONFIG_HOME", home_.Path()},
                                                                 {"XDG_CACHE_HOME", home_.Path()}});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!IsManaged(connection)) {
        // Openbox exiting, or the deadline passing, ends the wait with running_ still false.
        if (!process_->IsRunning() || std::chrono::steady_clock::now() >= deadline) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    running_ = true;
}

}  // namespace ardvane::testing
