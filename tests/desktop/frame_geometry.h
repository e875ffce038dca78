#pragma once

#include <optional>
#include <string>

#include "tests/desktop/window_geometry.h"

namespace ardvane::testing {

// Where a window lies on the screen with the frame its window manager gave it (the frame
// extents it announces); without a window manager, its client area. window: the id as
// xdotool gives it. Nothing when the window cannot be found.
std::optional<WindowGeometry> FrameGeometry(const std::string& display, const std::string& window);

}  // namespace ardvane::testing
