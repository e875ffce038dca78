/*
 * Decides whether to force Qt's xcb platform, and sets QT_QPA_PLATFORM before Qt reads it.
 */
#include "app/display_platform.h"

#include <cstdlib>

namespace ardvane {

namespace {

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

bool ShouldRunThroughXWayland(const char* chosenPlatform, const char* waylandDisplay,
                              const char* xDisplay) {
    return !IsSet(chosenPlatform) && IsSet(waylandDisplay) && IsSet(xDisplay);
}

void ChooseDisplayPlatform() {
    if (ShouldRunThroughXWayland(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
                                 std::getenv("DISPLAY"))) {
        // Overwriting is needed here because a variable that is set but empty counts as unset.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
}

}  // namespace ardvane
