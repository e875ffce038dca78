#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ardvane {

// The value of every "winePrefix" key of a Heroic game's JSON configuration, in the order they
// stand; a value that is no complete JSON text is left out.
std::vector<std::string> HeroicWinePrefixes(std::string_view json);

}  // namespace ardvane
