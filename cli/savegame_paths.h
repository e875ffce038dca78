#pragma once

#include <string>
#include <vector>

namespace ardvane::cli {

// A savegame named on the command line.
struct SaveGamePath {
    std::string given;     // as given
    std::string folder;    // its folder with links resolved, absolute, ending in '/'
    std::string fileName;  // its name in that folder

    std::string Path() const { return folder + fileName; }
};

struct CheckedPaths {
    std::vector<SaveGamePath> paths;
    std::vector<std::string> mistakes;  // one message per FILE that is no savegame
};

// Checks every FILE before anything is read or written: it must be there (a link counts, as
// the folder lists it) and its name must end in ".SAV" in any letter case. A savegame named
// twice, by any path, counts once.
CheckedPaths CheckSaveGamePaths(const std::vector<std::string>& operands);

// The folder operand as the store takes it: ending in '/'.
std::string FolderOperand(const std::string& operand);

// Whether path names a folder, or a link to one.
bool IsFolder(const std::string& path);

}  // namespace ardvane::cli
