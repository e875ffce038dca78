#pragma once

#include <memory>
#include <string>

#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

namespace ardvane::testing {

// A window manager (openbox) on a display, from the moment it has taken the display over
// until the object goes. Its settings, cache and log stay in a folder of its own.
class WindowManager {
  public:
    explicit WindowManager(const std::string& display);

    bool IsRunning() const { return running_; }

  private:
    TempFolder home_;
    std::unique_ptr<ChildProcess> process_;
    bool running_ = false;
};

}  // namespace ardvane::testing
