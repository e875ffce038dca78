#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/user_folders.h"

namespace ardvane {

// Everything the search for the configuration file looks at.
struct ConfigSearch {
    std::string ProgramFolder;  // the real folder of the program file, ending in '/'; "" unknown
    UserEnvironment User;
};

// The running program's: its folder with links resolved, and its environment.
ConfigSearch CurrentConfigSearch();

// Where the configuration file is looked for, in order, each ending in '/': the program folder
// (when known), then each of ConfigFolders.
std::vector<std::string> ConfigSearchFolders(const ConfigSearch& search);

// "Quenmark.cfg" in folder when it is a regular file there (a link to one counts); the name
// matches without regard to ASCII letter case, the exact spelling first.
std::optional<std::string> ConfigFileInFolder(const std::string& folder);

// The configuration file: the first that ConfigFileInFolder finds in ConfigSearchFolders.
// Nothing when there is none: the defaults hold.
std::optional<std::string> FindConfigFile(const ConfigSearch& search);

}  // namespace ardvane
