#pragma once

#include <string>
#include <vector>

namespace ardvane {

// What the XDG base directory rules look at: the home folder and the variables as they are set
// ("" when unset).
struct UserEnvironment {
    std::string Home{};
    std::string ConfigHome{};  // XDG_CONFIG_HOME
    std::string ConfigDirs{};  // XDG_CONFIG_DIRS, folders separated by ':'
    std::string StateHome{};   // XDG_STATE_HOME
};

// The running program's environment. Without HOME the home folder is the user's entry in the
// password database.
UserEnvironment CurrentUserEnvironment();

// Where the program's configuration may lie, in the order to look, each ending in '/':
// $XDG_CONFIG_HOME/ardvane/ (~/.config by default), then each folder of $XDG_CONFIG_DIRS
// (/etc/xdg by default) + ardvane/. Empty and relative values count as unset, as the rules say.
std::vector<std::string> ConfigFolders(const UserEnvironment& environment);

// $XDG_STATE_HOME/ardvane/ (~/.local/state by default), or "" when no home is known.
std::string StateFolder(const UserEnvironment& environment);

// The backups folder in the state folder, or "" when no home is known.
std::string BackupsFolder(const UserEnvironment& environment);

}  // namespace ardvane
