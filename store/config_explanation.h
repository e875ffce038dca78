#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/config_location.h"
#include "store/configuration.h"
#include "store/field_faults.h"
#include "store/ini_names.h"

namespace ardvane {

// A folder the search looks in, and the configuration file found there.
struct ConfigPlace {
    std::string Folder;  // ending in '/'
    std::optional<std::string> File;
};

// One value of the configuration and where it came from.
struct ConfigSetting {
    std::string_view Section;
    std::string_view Key;
    std::string Text;  // the text in effect
    bool FromFile;     // false: the built-in default
};

enum class ConfigNameProblem {
    UnknownSection,     // no such section is read
    UnknownKey,         // the section has no such key
    KeyOutsideSection,  // a key line before the first section
    RepeatedSection,    // a later section of a name already seen: only the first is read
    RepeatedKey,        // a later line of a key already seen in its section: only the first counts
};

// A name in the file that is never read.
struct ConfigNameWarning {
    ConfigNameProblem Problem;
    IniName Name;
    std::string_view Suggestion;  // the known name it most likely means; "" when none is close
    std::size_t FirstLine = 0;    // Repeated*: where the name that counts stands
};

// What the configuration search finds and what the file in use says, for telling the user.
struct ConfigExplanation {
    std::vector<ConfigPlace> Places;  // in search order
    std::optional<std::string> File;  // the file in use: the first one found
    Configuration Effective;
    std::vector<ConfigSetting> Settings;  // the five field texts in reading order, then Keep
    bool KeepIsNoNumber = false;          // Keep is given but is no whole number: the default holds
    std::vector<ConfigNameWarning> NameWarnings;  // in file order
    std::vector<FieldFault> FieldFaults;
};

// Looks in every place (also past the file in use, so a file that is passed over shows) and
// reads the file in use with the same lookup as LoadConfiguration.
ConfigExplanation ExplainConfiguration(const ConfigSearch& search);

}  // namespace ardvane
