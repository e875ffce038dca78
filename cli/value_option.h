#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ardvane::cli {

// A value option's text: decimal digits for 0 to 65535, or "max" (any letter case) for 65535.
// Nothing for anything else (a sign, blanks, another base, a number out of range).
std::optional<std::uint16_t> ParseValueOption(std::string_view text);

}  // namespace ardvane::cli
