/*
 * Checks the savegame operands of a command line before anything is read or written, turning each
 * into absolute folder and file-name pairs or into a message for the user. Locate sorts one
 * operand: a folder whose name does not end in .SAV is expanded by a folder scan or refused, a
 * name not ending in .SAV is refused, and a missing file gets a message that hints at an unmatched
 * shell pattern. CheckSaveGamePaths runs Locate on each operand in order, resolves each distinct
 * folder once through a shared cache, and drops pairs already seen.
 */
#include "cli/savegame_paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <utility>
#include <variant>

#include "cli/byte_escaping.h"
#include "store/folder_scan.h"
#include "store/paths_in_folder.h"

namespace ardvane::cli {

namespace {

// The folders met so far, resolved once each: a shell's wildcard names thousands of savegames
// of one folder.
using ResolvedFolders = std::map<std::string, std::optional<std::string>>;

// Failures are cached too: a folder RealFolder cannot resolve is stored as nothing and not tried
// again. The returned reference stays valid, because std::map nodes do not move when others are
// inserted.
const std::optional<std::string>& Resolved(ResolvedFolders& folders, const std::string& folder) {
    auto found = folders.find(folder);
    if (found == folders.end()) {
        found = folders.emplace(folder, RealFolder(folder)).first;
    }
    return found->second;
}

std::string Quoted(const std::string& operand) {
    return "'" + PrintableBytes(operand) + "'";
}

// What to say of an operand that names nothing: a pattern the shell found no match for is
// handed over as it was typed.
std::string NothingThere(const std::string& operand, int error) {
    std::string message = Quoted(operand) + ": " + std::strerror(error);
    if (operand.find_first_of("*?[") != std::string::npos) {
        message +=
            "; no file matched this pattern, which tells letter case apart (a FOLDER names "
            "every savegame the window lists in it, whatever the case of its name)";
    }
    return message;
}

std::string FolderRefused(const std::string& operand) {
    // A '/' is added only when it is missing, so 'saves' and 'saves/' both suggest
    // 'saves/NAME.SAV'.
    const std::string folder = operand.ends_with('/') ? operand : operand + '/';
    return Quoted(operand) + " is a folder; name a savegame in it, such as " +
           PrintableBytes(folder) + "NAME.SAV ('ardvane-cli list " + PrintableBytes(operand) +
           "' shows them; " + PrintableBytes(folder) + "*.SAV names them all)";
}

// Every savegame a scan of the folder lists, or why there is none.
std::variant<std::vector<SaveGamePath>, std::string> FolderSaveGamePaths(
    const std::string& operand) {
    const auto folder = RealFolder(operand);
    if (!folder) {
        return Quoted(operand) + ": its folder cannot be found";
    }
    SaveGameList list;
    // Running out of memory is thrown rather than returned, so it ends the whole check instead of
    // becoming one operand's mistake.
    if (ScanFolder(list, *folder) == ScanOutcome::OutOfMemory) {
        throw std::bad_alloc();
    }
    if (list.Entries().empty()) {
        return Quoted(operand) + " holds no savegame (no *.SAV file in any letter case)";
    }
    std::vector<SaveGamePath> paths;
    for (const SaveGameEntry& entry : list.Entries()) {
        // Every savegame found keeps the folder operand as given and is marked as one of a
        // folder's.
        paths.push_back({operand, *folder, entry.FileName, true});
    }
    return paths;
}

// The savegames the operand names, or why it names none.
std::variant<std::vector<SaveGamePath>, std::string> Locate(const std::string& operand,
                                                            FolderOperands folders,
                                                            ResolvedFolders& resolved) {
    const std::string folderPart = FolderOf(operand);
    const std::string fileName = operand.substr(folderPart.size());
    struct stat status {};
    const bool exists = lstat(operand.c_str(), &status) == 0;
    // errno is saved at once, before later calls can change it; it is used only when the operand
    // does not exist.
    const int error = errno;
    // Only a link needs a second look: a wildcard names thousands of plain savegames.
    const bool isFolder =
        exists && (S_ISDIR(status.st_mode) || (S_ISLNK(status.st_mode) && IsFolder(operand)));
    // A folder whose own name ends in .SAV is not expanded and goes on as a FILE operand.
    if (isFolder && !IsSaveGameName(fileName)) {
        if (folders == FolderOperands::Taken) {
            return FolderSaveGamePaths(operand);
        }
        return FolderRefused(operand);
    }
    if (!IsSaveGameName(fileName)) {
        return Quoted(operand) + ": not a savegame: its name must end in .SAV";
    }
    if (!exists) {
        return NothingThere(operand, error);
    }
    // An operand with no folder part, such as 'GAME.SAV', is resolved against the current folder.
    const auto& folder = Resolved(resolved, folderPart.empty() ? "." : folderPart);
    if (!folder) {
        return Quoted(operand) + ": its folder cannot be found";
    }
    return std::vector<SaveGamePath>{{operand, *folder, fileName}};
}

}  // namespace

bool IsFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::string> RealFolder(const std::string& folder) {
    // realpath given a null buffer allocates its result, which the unique_ptr frees; any failure
    // gives null.
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(folder.c_str(), nullptr),
                                                           &std::free);
    if (!real) {
        return std::nullopt;
    }
    std::string resolved = real.get();
    // realpath leaves no trailing '/' except on the root, so the '/' is added here and callers can
    // join the folder and the file name directly.
    return resolved.ends_with('/') ? resolved : resolved + '/';
}

CheckedPaths CheckSaveGamePaths(const std::vector<std::string>& operands, FolderOperands folders) {
    CheckedPaths checked;
    ResolvedFolders resolved;
    // Keyed by resolved folder and file name, so 'GAME.SAV' and './GAME.SAV' count once, and the
    // first operand that names the savegame keeps its given text.
    std::set<std::pair<std::string, std::string>> seen;
    for (const std::string& operand : operands) {
        auto located = Locate(operand, folders, resolved);
        if (auto* mistake = std::get_if<std::string>(&located)) {
            // A mistake does not stop the loop, so every bad operand is reported in one run.
            checked.mistakes.push_back(std::move(*mistake));
            continue;
        }
        for (SaveGamePath& path : std::get<std::vector<SaveGamePath>>(located)) {
            if (seen.emplace(path.folder, path.fileName).second) {
                checked.paths.push_back(std::move(path));
            }
        }
    }
    return checked;
}

}  // namespace ardvane::cli
