/*
 * Asks Qt's image reader for its formats on its own thread, loading the plugins.
 */
#include "app/image_format_loader.h"

#include <QImageReader>

namespace ardvane {

ImageFormatLoader::ImageFormatLoader() : loader_([] { QImageReader::supportedImageFormats(); }) {}

}  // namespace ardvane
