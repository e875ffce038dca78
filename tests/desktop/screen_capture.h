#pragma once

#include <string>

namespace ardvane::testing {

// Saves the whole screen of the display as a PNG once it has stopped changing, so that a
// window that is still repainting is not caught half drawn. False when that failed.
bool CaptureSettledScreen(const std::string& display, const std::string& pngPath);

}  // namespace ardvane::testing
