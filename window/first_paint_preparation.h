#pragma once

#include <future>
#include <thread>

#include "window/pictures.h"

namespace ardvane {

// Prepares, on a thread of its own while the window is built, what the window's first paint
// needs and would otherwise cost the main thread: the pictures of the three resources, and
// Qt's image-format plugins, which Qt's image reader loads all of before it reads the style's
// group-box frame.
class FirstPaintPreparation {
  public:
    explicit FirstPaintPreparation(qreal pixelRatio);

    // Waits until they are drawn. What stopped the drawing is thrown here.
    ResourceImages Pictures() const;

  private:
    std::promise<ResourceImages> drawn_;
    std::shared_future<ResourceImages> pictures_;
    std::jthread worker_;
};

}  // namespace ardvane
