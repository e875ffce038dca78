#pragma once

#include <thread>

namespace ardvane {

// Loads Qt's image-format plugins on a thread of its own while the window is built. The
// window's first paint reads a picture of the style's, and Qt's image reader asks every
// plugin before it decodes a picture, so without this the first paint would load them all.
// Qt's plugin loader is thread-safe: a reader on the main thread that comes first waits for
// this one, and one that comes later finds the plugins loaded.
class ImageFormatLoader {
  public:
    ImageFormatLoader();

  private:
    std::jthread loader_;
};

}  // namespace ardvane
