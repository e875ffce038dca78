/*
 * Builds the Xvfb command line for ServerProcess and turns the display number the server reports
 * into the display name.
 */
#include "tests/support/virtual_display.h"

namespace ardvane::testing {
namespace {

std::vector<std::string> XvfbArguments(int readyFd) {
    // With the class constants this gives 1024x768x24: width, height and colour depth.
    const std::string screen = std::to_string(VirtualDisplay::kWidth) + "x" +
                               std::to_string(VirtualDisplay::kHeight) + "x24";
    return {"Xvfb",      "-displayfd", std::to_string(readyFd), "-screen", "0", screen,
            "-nolisten", "tcp"};
}

}  // namespace

// Xvfb writes the display number once it accepts connections.
VirtualDisplay::VirtualDisplay()
    : server_(XvfbArguments),
      name_(server_.ReadyLine().empty() ? std::string() : ":" + server_.ReadyLine()) {}

}  // namespace ardvane::testing
