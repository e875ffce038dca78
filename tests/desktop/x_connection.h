#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ardvane::testing {

// A connection of the test's own to an X display, for the few requests xdotool cannot make.
class XConnection {
  public:
    explicit XConnection(const std::string& display);

    bool IsOpen() const;
    xcb_connection_t* Get() const { return connection_.get(); }
    xcb_window_t Root() const;
    // The atom of that name; XCB_ATOM_NONE when it cannot be had.
    xcb_atom_t Atom(const char* name) const;
    // A property of 32-bit numbers (CARDINAL, WINDOW, ...); empty when the window lacks it.
    std::vector<std::uint32_t> NumbersOf(xcb_window_t window, const char* property,
                                         xcb_atom_t type) const;

  private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
};

}  // namespace ardvane::testing
