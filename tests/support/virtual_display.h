#pragma once

#include <string>

#include "tests/support/server_process.h"

namespace ardvane::testing {

// An X server of its own (Xvfb), on a display number that the server picks itself, so tests
// that run side by side never meet. Stopped when the object goes.
class VirtualDisplay {
  public:
    VirtualDisplay();

    // ":<number>", or empty when the server did not come up.
    const std::string& Name() const { return name_; }

    static constexpr int kWidth = 1024;
    static constexpr int kHeight = 768;

  private:
    ServerProcess server_;
    std::string name_;
};

}  // namespace ardvane::testing
