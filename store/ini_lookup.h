#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ardvane {

// One value of an INI file. Section and key names match without regard to letter case, only
// the first section of a name is searched and its first line with the key wins, blanks around
// the value are dropped, a present empty key gives "", a value is cut to 1023 characters.
// Nothing when the file, the section or the key is missing.
std::optional<std::string> FindIniValue(const std::string& path, std::string_view section,
                                        std::string_view key);

// The same, with fallback for a missing file, section or key.
std::string ReadIniValue(const std::string& path, std::string_view section, std::string_view key,
                         std::string_view fallback);

}  // namespace ardvane
