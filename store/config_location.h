#pragma once

#include <optional>
#include <string>

#include "store/user_folders.h"

namespace ardvane {

// Everything the search for the configuration file looks at.
struct ConfigSearch {
    std::string ProgramFolder;  // the real folder of the program file, ending in '/'; "" unknown
    UserEnvironment User;
};

// The running program's: its folder with links resolved, and its environment.
ConfigSearch CurrentConfigSearch();

// The configuration file: "Quenmark.cfg" in the program folder, then in each of ConfigFolders.
// The first regular file wins (a link to one counts); the name matches without regard to
// ASCII letter case, the exact spelling first. Nothing when there is none: the defaults hold.
std::optional<std::string> FindConfigFile(const ConfigSearch& search);

}  // namespace ardvane
