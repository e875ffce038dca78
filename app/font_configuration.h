#pragma once

#include <thread>

namespace ardvane {

// Reads the system's font configuration on a thread of its own. It is the longest single step
// of start-up, needs nothing from Qt, and can run while the application connects to the
// display; the window's first text needs it done, so the program waits for it before building
// the window. Qt then finds the configuration already read.
class FontConfigurationReader {
  public:
    FontConfigurationReader();

    // Returns once the configuration has been read.
    void Wait();

  private:
    std::jthread reader_;
};

}  // namespace ardvane
