#pragma once

#include <string>
#include <string_view>

namespace ardvane {

// One value of an INI file. Section and key names match without regard to letter case,
// blanks around the value are dropped, a present empty key gives "", a value is cut to
// 1023 characters. A missing file, section or key gives fallback.
std::string ReadIniValue(const std::string& path, std::string_view section, std::string_view key,
                         std::string_view fallback);

}  // namespace ardvane
