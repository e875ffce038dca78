#pragma once

#include <string>
#include <string_view>

namespace ardvane {

// The path of the file in folder (a path ending in '/') whose name equals name without
// regard to ASCII letter case; folders do not count. The exact spelling wins when several
// match, otherwise the first in byte order. folder + name when none exists.
std::string FileInFolderIgnoringCase(const std::string& folder, std::string_view name);

}  // namespace ardvane
