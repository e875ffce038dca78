#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ardvane {

// The library folders that Steam's libraryfolders.vdf lists, in the order they stand: each
// "path" value, and in the older form each numbered key's value that is an absolute path.
std::vector<std::string> SteamLibraryFolders(std::string_view vdf);

}  // namespace ardvane
