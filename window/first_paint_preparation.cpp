#include "window/first_paint_preparation.h"

#include <QImageReader>

namespace ardvane {

namespace {

void Draw(std::promise<ResourceImages>& drawn, qreal pixelRatio) {
    try {
        drawn.set_value(DrawResourceImages(pixelRatio));
    } catch (...) {
        drawn.set_exception(std::current_exception());
    }
}

// Qt's plugin loader is thread-safe: a reader on the main thread that comes first waits for
// this one, and one that comes later finds the plugins loaded. Loading them here only saves
// time, so a failure leaves them to the main thread.
void LoadImageFormats() {
    try {
        QImageReader::supportedImageFormats();
    } catch (...) {
        // The main thread loads them when it reads its first image.
    }
}

}  // namespace

FirstPaintPreparation::FirstPaintPreparation(qreal pixelRatio)
    : pictures_(drawn_.get_future().share()), worker_([this, pixelRatio] {
          Draw(drawn_, pixelRatio);
          LoadImageFormats();
      }) {}

ResourceImages FirstPaintPreparation::Pictures() const {
    return pictures_.get();
}

}  // namespace ardvane
