/*
 * Starts a dbus-daemon through ServerProcess, listening on a socket named "bus" in the given
 * folder. The address the daemon prints to the ready pipe becomes the ready line.
 */
#include "tests/support/session_bus.h"

namespace ardvane::testing {

// dbus-daemon writes its address once it accepts connections.
SessionBus::SessionBus(const std::string& folder)
    : server_([&folder](int readyFd) {
          // With --nofork the daemon stays in the child process, so the SIGTERM sent when the
          // object goes reaches it.
          return std::vector<std::string>{"dbus-daemon",
                                          "--session",
                                          "--nofork",
                                          "--nosyslog",
                                          "--address=unix:path=" + folder + "/bus",
                                          "--print-address=" + std::to_string(readyFd)};
      }) {}

}  // namespace ardvane::testing
