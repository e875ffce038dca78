#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ardvane::cli {

// A savegame named on the command line, by itself or as one of a FOLDER's.
struct SaveGamePath {
    std::string given;      // the operand as given
    std::string folder;     // its folder with links resolved, absolute, ending in '/'
    std::string fileName;   // its name in that folder
    bool ofFolder = false;  // one of the savegames the window lists in a FOLDER operand

    std::string Path() const { return folder + fileName; }
};

struct CheckedPaths {
    std::vector<SaveGamePath> paths;
    std::vector<std::string> mistakes;  // one message per operand that names no savegame
};

// Whether an operand that is a folder stands for the savegames the window lists in it.
enum class FolderOperands { Refused, Taken };

// Checks every operand before anything is read or written: a FILE must be there (a link
// counts, as the folder lists it) and its name must end in ".SAV" in any letter case. A folder
// whose name does not end so is, where taken, every savegame a scan lists in it (at most 9999,
// newest first); elsewhere it is a mistake. A savegame named twice, by any path, counts once.
// Throws std::bad_alloc when a scan runs out of memory.
CheckedPaths CheckSaveGamePaths(const std::vector<std::string>& operands,
                                FolderOperands folders = FolderOperands::Refused);

// A folder, or a link to one.
bool IsFolder(const std::string& path);

// The folder with links resolved, absolute, ending in '/'; nothing when it cannot be found.
std::optional<std::string> RealFolder(const std::string& folder);

}  // namespace ardvane::cli
