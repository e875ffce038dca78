#pragma once

namespace ardvane::testing {

// Where a window, or its frame, lies on the screen.
struct WindowGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace ardvane::testing
