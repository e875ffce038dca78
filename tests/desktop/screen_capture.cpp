/*
 * Takes pictures of a display's whole screen with the import command, run with DISPLAY set to that
 * display. SettledRawScreen repeats raw RGB captures until two in a row are equal and non-empty,
 * so both public entries work from a screen that has stopped changing. SettledScreenImage wraps
 * those bytes with the virtual display's size and rejects a byte count that does not match it.
 * CaptureSettledScreen waits for the same settling, then has import write a PNG.
 */
#include "tests/desktop/screen_capture.h"

#include <cstddef>

#include "tests/desktop/command.h"
#include "tests/support/virtual_display.h"

namespace ardvane::testing {
namespace {

// Caps the captures in one settling attempt, so a screen that keeps changing ends in failure
// instead of an endless loop.
constexpr int kMostCaptures = 50;

std::string RawScreen(const EnvironmentChanges& environment) {
    const CommandResult result =
        RunCommand({"import", "-window", "root", "-depth", "8", "rgb:-"}, environment);
    // A failed capture gives an empty string, which SettledRawScreen never accepts as settled.
    return result.exitCode == 0 ? result.output : std::string();
}

// The raw screen once two captures in a row agree; empty when they never did.
std::string SettledRawScreen(const EnvironmentChanges& environment) {
    std::string previous = RawScreen(environment);
    for (int capture = 1; capture < kMostCaptures; ++capture) {
        std::string current = RawScreen(environment);
        if (!current.empty() && current == previous) {
            return current;
        }
        previous = std::move(current);
    }
    return {};
}

}  // namespace

Rgb ScreenImage::At(int x, int y) const {
    // Three bytes per pixel, row after row: with width 8, pixel (3, 2) starts at 3 * (2 * 8 + 3) =
    // 57. x and y must lie inside the image.
    const std::size_t offset = 3 * (static_cast<std::size_t>(y) * width + x);
    return {static_cast<unsigned char>(rgb[offset]), static_cast<unsigned char>(rgb[offset + 1]),
            static_cast<unsigned char>(rgb[offset + 2])};
}

std::optional<ScreenImage> SettledScreenImage(const std::string& display) {
    ScreenImage image{VirtualDisplay::kWidth, VirtualDisplay::kHeight,
                      SettledRawScreen({{"DISPLAY", display}})};
    // An empty settle result, or a screen of another size, fails here before At could read past
    // the bytes.
    if (image.rgb.size() != 3 * static_cast<std::size_t>(image.width) * image.height) {
        return std::nullopt;
    }
    return image;
}

bool CaptureSettledScreen(const std::string& display, const std::string& pngPath) {
    const EnvironmentChanges environment = {{"DISPLAY", display}};
    // The PNG comes from a fresh capture taken once the screen has settled, not from the settled
    // bytes themselves.
    return !SettledRawScreen(environment).empty() &&
           RunCommand({"import", "-window", "root", pngPath}, environment).exitCode == 0;
}

}  // namespace ardvane::testing
