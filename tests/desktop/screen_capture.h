#pragma once

#include <optional>
#include <string>

#include "tests/support/colour_contrast.h"

namespace ardvane::testing {

// What the screen shows: 8-bit red, green and blue for each pixel, row after row.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::string rgb;

    Rgb At(int x, int y) const;
};

// The whole screen of the display once it has stopped changing, so that a window that is
// still repainting is not caught half drawn. Nothing when that failed.
std::optional<ScreenImage> SettledScreenImage(const std::string& display);

// Saves the settled screen of the display as a PNG. False when that failed.
bool CaptureSettledScreen(const std::string& display, const std::string& pngPath);

}  // namespace ardvane::testing
