#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/field_offsets.h"

namespace ardvane {

inline constexpr int kDefaultBackupsKept = 20;
inline constexpr std::string_view kBackupsSection = "Backups";
inline constexpr std::string_view kKeepKey = "Keep";

// What the configuration file sets.
struct Configuration {
    FieldOffsets Offsets;
    int BackupsKept = kDefaultBackupsKept;  // [Backups] Keep: backup sets kept, 0 makes none
};

// Keep's text: a whole number >= 0 in decimal digits (one too large for an int keeps as many
// as an int holds); nothing for anything else.
std::optional<int> ParseBackupsKept(std::string_view text);

// The same, with kDefaultBackupsKept for a text that is no whole number.
int BackupsKeptFromText(std::string_view text);

// Reads the given configuration file; nothing, or whatever it lacks, takes the defaults.
// Never fails.
Configuration LoadConfiguration(const std::optional<std::string>& configPath);

// From the file that FindConfigFile finds for the running program.
Configuration LoadConfiguration();

}  // namespace ardvane
