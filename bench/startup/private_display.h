#pragma once

#include <sys/types.h>

#include <string>

namespace ardvane::bench {

// An Xvfb server of its own, without a window manager, for as long as this object lives.
class PrivateDisplay {
  public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // ":n", for DISPLAY.
    const std::string& Name() const { return name_; }

  private:
    pid_t server_ = -1;
    std::string name_;
};

}  // namespace ardvane::bench
