#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/desktop/command.h"
#include "tests/desktop/window_geometry.h"

namespace ardvane::testing {

// Drives the windows of one X display through xdotool, with real input from the X server
// (XTEST), as a person at the keyboard and mouse would. Names are looked for with a regular
// expression that may match any part of a window's name.
class Xdotool {
  public:
    explicit Xdotool(std::string display) : display_(std::move(display)) {}

    // The ids of all visible windows whose name contains nameContains.
    std::vector<std::string> VisibleWindowsNamed(const std::string& nameContains) const;
    // Waits until process pid shows a window whose name contains nameContains; its id.
    std::optional<std::string> WaitForWindow(pid_t pid, const std::string& nameContains,
                                             int timeoutSeconds = 60) const;
    // Waits until the window, found by a part of its name, is no longer visible.
    bool WaitUntilHidden(const std::string& window, const std::string& nameContains,
                         int timeoutSeconds = 60) const;
    std::string WindowName(const std::string& window) const;
    // Where the window's client area lies; only without a window manager (xdotool counts a
    // frame's offset twice).
    std::optional<WindowGeometry> Geometry(const std::string& window) const;
    // Gives the window the keyboard focus and waits until it has it.
    bool Focus(const std::string& window) const;
    // Presses keys ("Escape", "alt+o", "shift+Tab", ...) one after the other.
    bool Key(const std::vector<std::string>& keys) const;
    bool Type(const std::string& text) const;
    bool ClickAt(int x, int y) const;

  private:
    CommandResult Run(const std::vector<std::string>& arguments, int timeoutSeconds = 60) const;

    std::string display_;
};

}  // namespace ardvane::testing
