#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/field_offsets.h"

namespace ardvane {

inline constexpr int DefaultBackupsKept = 20;
inline constexpr std::string_view BackupsSection = "Backups";
inline constexpr std::string_view KeepKey = "Keep";

// What the configuration file sets.
struct Configuration {
    FieldOffsets Offsets;
    int BackupsKept = DefaultBackupsKept;  // [Backups] Keep: backup sets kept, 0 makes none
};

// Keep's text: a whole number >= 0 in decimal digits (one too large for an int keeps as many
// as an int holds); nothing for anything else.
std::optional<int> ParseBackupsKept(std::string_view text);

// The same, with DefaultBackupsKept for a text that is no whole number.
int BackupsKeptFromText(std::string_view text);

// Reads the given configuration file; nothing, or whatever it lacks, takes the defaults.
// Never fails.
Configuration LoadConfiguration(const std::optional<std::string>& configPath);

// From the file that FindConfigFile finds for the running program.
Configuration LoadConfiguration();

}  // namespace ardvane
