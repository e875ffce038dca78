#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>

namespace ardvane::bench {

// Watches an X display for the first drawing into a newly mapped top-level window, as the X
// server sees it: the DAMAGE extension reports it.
class FirstDrawing {
  public:
    explicit FirstDrawing(const char* displayName);
    ~FirstDrawing();
    FirstDrawing(const FirstDrawing&) = delete;
    FirstDrawing& operator=(const FirstDrawing&) = delete;

    // Waits for the first drawing into a top-level window created after the last call, and
    // returns when it arrived; nothing when none came within the timeout.
    std::optional<std::chrono::steady_clock::time_point> Await(std::chrono::seconds timeout);

  private:
    bool NextEvent(XEvent& event, std::chrono::steady_clock::time_point deadline);
    void Drain();

    Display* display_;
    int damageEventBase_ = 0;
};

}  // namespace ardvane::bench
