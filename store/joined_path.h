#pragma once

#include <string>
#include <string_view>

namespace ardvane {

// folder/relative, with one '/' between them.
inline std::string JoinedPath(std::string folder, std::string_view relative) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    folder += relative;
    return folder;
}

}  // namespace ardvane
