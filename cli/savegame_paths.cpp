#include "cli/savegame_paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <variant>

#include "cli/byte_escaping.h"
#include "store/folder_scan.h"
#include "store/paths_in_folder.h"

namespace ardvane::cli {

namespace {

// The given folder with links resolved; nothing when it cannot be found.
std::optional<std::string> RealFolder(const std::string& folder) {
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(folder.c_str(), nullptr),
                                                           &std::free);
    if (!real) {
        return std::nullopt;
    }
    std::string resolved = real.get();
    return resolved.ends_with('/') ? resolved : resolved + '/';
}

// The folders met so far, resolved once each: a shell's wildcard names thousands of savegames
// of one folder.
using ResolvedFolders = std::map<std::string, std::optional<std::string>>;

const std::optional<std::string>& Resolved(ResolvedFolders& folders, const std::string& folder) {
    auto found = folders.find(folder);
    if (found == folders.end()) {
        found = folders.emplace(folder, RealFolder(folder)).first;
    }
    return found->second;
}

// The savegame the operand names, or why it names none.
std::variant<SaveGamePath, std::string> Locate(const std::string& operand,
                                               ResolvedFolders& folders) {
    const std::string shown = "'" + PrintableBytes(operand) + "'";
    const std::string folderPart = FolderOf(operand);
    const std::string fileName = operand.substr(folderPart.size());
    if (!IsSaveGameName(fileName)) {
        return shown + ": not a savegame: its name must end in .SAV";
    }
    struct stat status {};
    if (lstat(operand.c_str(), &status) != 0) {
        return shown + ": " + std::strerror(errno);
    }
    const auto& folder = Resolved(folders, folderPart.empty() ? "." : folderPart);
    if (!folder) {
        return shown + ": its folder cannot be found";
    }
    return SaveGamePath{operand, *folder, fileName};
}

}  // namespace

CheckedPaths CheckSaveGamePaths(const std::vector<std::string>& operands) {
    CheckedPaths checked;
    ResolvedFolders folders;
    std::set<std::pair<std::string, std::string>> seen;
    for (const std::string& operand : operands) {
        auto located = Locate(operand, folders);
        if (auto* mistake = std::get_if<std::string>(&located)) {
            checked.mistakes.push_back(std::move(*mistake));
            continue;
        }
        auto& path = std::get<SaveGamePath>(located);
        if (seen.emplace(path.folder, path.fileName).second) {
            checked.paths.push_back(std::move(path));
        }
    }
    return checked;
}

std::string FolderOperand(const std::string& operand) {
    return operand.ends_with('/') ? operand : operand + '/';
}

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace ardvane::cli
