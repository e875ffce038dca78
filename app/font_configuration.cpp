#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace ardvane {

// Fontconfig reads its configuration once per process and is safe to call from any thread:
// Qt's own later call finds the result in place.
FontConfigurationReader::FontConfigurationReader() : reader_([] { FcInit(); }) {}

void FontConfigurationReader::Wait() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace ardvane
