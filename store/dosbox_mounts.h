#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ardvane {

// The folders that the "mount DRIVE FOLDER" lines of a DOSBox configuration's [autoexec]
// section mount, as written (a leading "~" not yet replaced), in the order they stand. "mount"
// in any letter case, with or without "@" before it; a folder may be quoted with '"'.
std::vector<std::string> DosBoxMountedFolders(std::string_view conf);

}  // namespace ardvane
