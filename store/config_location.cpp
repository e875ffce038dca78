/*
 * Locates the configuration file by looking in the program's own folder first, when the system
 * reports it, and then in the user folders; the first folder that holds the file wins.
 */
#include "store/config_location.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "store/file_name_lookup.h"

namespace ardvane {
namespace {

constexpr std::string_view kConfigFileName = "Quenmark.cfg";

// The folder of the running program file with links resolved, ending in '/'; "" when the
// system does not tell it.
std::string ProgramFolder() {
    std::error_code error;
    // Reads the Linux link for the running program, which gives its path with links resolved.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return "";
    }
    std::string folder = program.parent_path().string();
    // A program in the root folder already has the parent "/", so a slash is added only when it is
    // missing; "/opt/game/prog" gives "/opt/game/".
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

}  // namespace

ConfigSearch CurrentConfigSearch() {
    return {ProgramFolder(), CurrentUserEnvironment()};
}

std::vector<std::string> ConfigSearchFolders(const ConfigSearch& search) {
    std::vector<std::string> folders = ConfigFolders(search.User);
    // An unknown program folder is left out rather than searched as "".
    if (!search.ProgramFolder.empty()) {
        folders.insert(folders.begin(), search.ProgramFolder);
    }
    return folders;
}

std::optional<std::string> ConfigFileInFolder(const std::string& folder) {
    return RegularFileInFolderIgnoringCase(folder, kConfigFileName);
}

std::optional<std::string> FindConfigFile(const ConfigSearch& search) {
    for (const std::string& folder : ConfigSearchFolders(search)) {
        if (auto path = ConfigFileInFolder(folder)) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace ardvane
