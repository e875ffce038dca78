#pragma once

#include <string>

#include "tests/support/server_process.h"

namespace ardvane::testing {

// A D-Bus session bus of its own (dbus-daemon), as every desktop session has one, listening in
// the given folder as a desktop's bus listens in the user's runtime folder. Without one, the
// program's libraries start a bus of their own by fork, and a child forked beside threads that
// allocate can hang in a sanitized build. Stopped when the object goes.
class SessionBus {
  public:
    explicit SessionBus(const std::string& folder);

    // What DBUS_SESSION_BUS_ADDRESS holds for it, or empty when the bus did not come up.
    const std::string& Address() const { return server_.ReadyLine(); }

  private:
    ServerProcess server_;
};

}  // namespace ardvane::testing
