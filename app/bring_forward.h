#pragma once

class QWidget;

namespace ardvane {

// Raises and activates window, or the box or dialog open over it. Where the window manager
// refuses to hand over the focus, the window asks for the user's attention instead.
void BringForward(QWidget& window);

}  // namespace ardvane
