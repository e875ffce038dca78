#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ardvane {

// The values of every "prefix:" and "game_path:" line of a Lutris game's YAML configuration, in
// the order they stand, plain or quoted ('...' or "..." with its escapes). Values that span
// lines, and quoted values that do not end, are left out.
std::vector<std::string> LutrisGamePaths(std::string_view yaml);

}  // namespace ardvane
