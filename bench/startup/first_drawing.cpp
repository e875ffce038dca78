/*
 * Watches an X display for first drawings. The constructor needs the DAMAGE extension and selects
 * structure events on the root window. Await gives each new window a damage object, records which
 * windows get mapped, and returns when the first damage report on a mapped one arrived.
 */
#include "bench/startup/first_drawing.h"

#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <set>
#include <stdexcept>

namespace ardvane::bench {
namespace {

// Windows vanish with their programs, and their damage objects with them: late requests about
// them fail harmlessly.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

}  // namespace

FirstDrawing::FirstDrawing(const char* displayName) : display_(XOpenDisplay(displayName)) {
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open the display");
    }
    int errorBase = 0;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // This handler is process-wide: every X error is ignored from here on.
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    // The selection reaches the server before any program is started, so none of its first windows
    // are missed.
    XSync(display_, False);
}

FirstDrawing::~FirstDrawing() {
    XCloseDisplay(display_);
}

bool FirstDrawing::NextEvent(XEvent& event, std::chrono::steady_clock::time_point deadline) {
    while (XPending(display_) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        // Waits for bytes on the connection, at most until the deadline; XPending then reads them.
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    XNextEvent(display_, &event);
    return true;
}

// A damage object is made as soon as the window exists, before its program can map it or
// draw; only drawing into a mapped window counts.
std::optional<std::chrono::steady_clock::time_point> FirstDrawing::Await(
    std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::set<Window> mapped;
    XEvent event;
    while (NextEvent(event, deadline)) {
        if (event.type == CreateNotify) {
            XDamageCreate(display_, event.xcreatewindow.window, XDamageReportNonEmpty);
            // Flushed at once so the object exists before the program gets to draw.
            XFlush(display_);
        } else if (event.type == MapNotify) {
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEventBase_ + XDamageNotify) {
            // Taken before Drain so that the draining does not add to the measured time.
            const auto arrived = std::chrono::steady_clock::now();
            if (mapped.contains(reinterpret_cast<XDamageNotifyEvent&>(event).drawable)) {
                Drain();
                return arrived;
            }
        }
    }
    return std::nullopt;
}

void FirstDrawing::Drain() {
    // XSync first brings in every event the server has sent so far; discarding them keeps this
    // program's late events out of the next Await.
    XSync(display_, False);
    XEvent event;
    while (XPending(display_) > 0) {
        XNextEvent(display_, &event);
    }
}

}  // namespace ardvane::bench
