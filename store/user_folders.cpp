#include "store/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "store/joined_path.h"

namespace ardvane {
namespace {

constexpr std::string_view kProgramFolderName = "ardvane/";

bool IsAbsolute(std::string_view path) {
    return !path.empty() && path.front() == '/';
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? "" : value;
}

std::string HomeFromPasswordDatabase() {
    std::array<char, 4096> buffer;
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return "";
    }
    return found->pw_dir;
}

// The variable's folder when it is absolute, otherwise the home folder's default; "" when
// neither is known.
std::string BaseFolder(const UserEnvironment& environment, const std::string& variable,
                       std::string_view homeDefault) {
    if (IsAbsolute(variable)) {
        return variable;
    }
    if (IsAbsolute(environment.Home)) {
        return JoinedPath(environment.Home, homeDefault);
    }
    return "";
}

std::vector<std::string> AbsoluteEntries(std::string_view list) {
    std::vector<std::string> entries;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (IsAbsolute(entry)) {
            entries.emplace_back(entry);
        }
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    return entries;
}

}  // namespace

UserEnvironment CurrentUserEnvironment() {
    UserEnvironment environment{EnvironmentValue("HOME"), EnvironmentValue("XDG_CONFIG_HOME"),
                                EnvironmentValue("XDG_CONFIG_DIRS"),
                                EnvironmentValue("XDG_STATE_HOME")};
    if (environment.Home.empty()) {
        environment.Home = HomeFromPasswordDatabase();
    }
    return environment;
}

std::vector<std::string> ConfigFolders(const UserEnvironment& environment) {
    std::vector<std::string> folders;
    const std::string configHome = BaseFolder(environment, environment.ConfigHome, ".config");
    if (!configHome.empty()) {
        folders.push_back(JoinedPath(configHome, kProgramFolderName));
    }
    const std::string configDirs =
        environment.ConfigDirs.empty() ? "/etc/xdg" : environment.ConfigDirs;
    for (const std::string& folder : AbsoluteEntries(configDirs)) {
        folders.push_back(JoinedPath(folder, kProgramFolderName));
    }
    return folders;
}

std::string StateFolder(const UserEnvironment& environment) {
    const std::string stateHome = BaseFolder(environment, environment.StateHome, ".local/state");
    if (stateHome.empty()) {
        return "";
    }
    return JoinedPath(stateHome, kProgramFolderName);
}

std::string BackupsFolder(const UserEnvironment& environment) {
    const std::string state = StateFolder(environment);
    return state.empty() ? "" : state + "backups/";
}

}  // namespace ardvane
