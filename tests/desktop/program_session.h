#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/desktop/window_manager.h"
#include "tests/desktop/xdotool.h"
#include "tests/support/child_process.h"
#include "tests/support/session_bus.h"
#include "tests/support/temp_folder.h"
#include "tests/support/virtual_display.h"

namespace ardvane::testing {

enum class WindowManagement { None, Openbox };

// Where a test runs the real program: an X server, without a window manager unless the test
// asks for openbox, a session bus, and a runtime folder (for the single-instance marker and the
// bus), a settings folder and a state folder (for the backups and the last opened savegame) of
// the test's own, so no test meets another's marker, bus or the file dialog's remembered folders,
// and none writes into the user's home.
class ProgramSession {
  public:
    explicit ProgramSession(std::string program,
                            WindowManagement management = WindowManagement::None)
        : program_(std::move(program)) {
        if (management == WindowManagement::Openbox && !display_.Name().empty()) {
            windowManager_ = std::make_unique<WindowManager>(display_.Name());
        }
    }

    bool IsReady() const {
        return !display_.Name().empty() && !bus_.Address().empty() &&
               (!windowManager_ || windowManager_->IsRunning());
    }
    const std::string& DisplayName() const { return display_.Name(); }
    const Xdotool& Input() const { return xdotool_; }
    const std::string& RuntimeFolder() const { return runtimeFolder_.Path(); }

    std::unique_ptr<ChildProcess> StartProgram(
        const EnvironmentChanges& more = {}, const std::vector<std::string>& arguments = {}) const {
        EnvironmentChanges changes = {
            {"DBUS_SESSION_BUS_ADDRESS", bus_.Address()},
            {"DISPLAY", display_.Name()},
            {"QT_QPA_PLATFORM", "xcb"},
            {"XDG_CONFIG_HOME", settingsFolder_.Path()},
            {"XDG_RUNTIME_DIR", runtimeFolder_.Path()},
            {"XDG_STATE_HOME", stateFolder_.Path()},
        };
        changes.insert(more.begin(), more.end());
        std::vector<std::string> argv = {program_};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return std::make_unique<ChildProcess>(argv, changes);
    }

  private:
    std::string program_;
    VirtualDisplay display_;
    std::unique_ptr<WindowManager> windowManager_;
    TempFolder runtimeFolder_;
    SessionBus bus_{runtimeFolder_.Path()};
    TempFolder settingsFolder_;
    TempFolder stateFolder_;
    Xdotool xdotool_{display_.Name()};
};

}  // namespace ardvane::testing
