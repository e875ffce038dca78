#pragma once

#include <optional>
#include <string>

#include "store/field_offsets.h"

namespace ardvane {

// What the configuration file sets.
struct Configuration {
    FieldOffsets Offsets;
};

// Reads the given configuration file; nothing, or whatever it lacks, takes the defaults.
// Never fails.
Configuration LoadConfiguration(const std::optional<std::string>& configPath);

// From the file that FindConfigFile finds for the running program.
Configuration LoadConfiguration();

}  // namespace ardvane
