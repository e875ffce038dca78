#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ardvane {

// The path of the regular file in folder (a path ending in '/') whose name equals name without
// regard to ASCII letter case; a link to a regular file counts, a folder, a FIFO or a device
// does not. The exact spelling wins when several match, otherwise the first in byte order.
// Nothing when there is none.
std::optional<std::string> RegularFileInFolderIgnoringCase(const std::string& folder,
                                                           std::string_view name);

}  // namespace ardvane
