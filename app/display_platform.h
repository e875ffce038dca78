#pragma once

namespace ardvane {

// Whether the program should run through XWayland: a Wayland session that offers X as well, and
// no platform chosen by the user. As a native Wayland client the window cannot place itself, so
// it would not open centred, and a second start could not raise it without an activation token.
// A null or empty variable counts as unset.
bool ShouldRunThroughXWayland(const char* chosenPlatform, const char* waylandDisplay,
                              const char* xDisplay);

// Sets QT_QPA_PLATFORM to xcb where ShouldRunThroughXWayland holds for the environment. It
// changes the environment, so it runs before any thread starts and before the application object.
void ChooseDisplayPlatform();

}  // namespace ardvane
