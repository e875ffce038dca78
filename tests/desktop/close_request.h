#pragma once

#include <string>

namespace ardvane::testing {

// Asks the window to close as a window manager does when the user clicks its title bar's
// close button (a WM_DELETE_WINDOW message); the tests run without a window manager.
// window: the id as xdotool gives it. False when the message could not be sent.
bool RequestClose(const std::string& display, const std::string& window);

}  // namespace ardvane::testing
