#include "store/configuration.h"

#include "store/config_location.h"

namespace ardvane {

Configuration LoadConfiguration(const std::optional<std::string>& configPath) {
    if (!configPath) {
        return {};
    }
    return {LoadFieldOffsets(*configPath)};
}

Configuration LoadConfiguration() {
    return LoadConfiguration(FindConfigFile(CurrentConfigSearch()));
}

}  // namespace ardvane
