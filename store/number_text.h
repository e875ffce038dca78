#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ardvane {

// Text to integer: leading blanks, then an optional sign and decimal digits
// (-2147483647..2147483647), or "$" and hexadecimal digits (any 32-bit pattern).
// Nothing may follow the digits. Anything else is no number.
std::optional<std::int32_t> ParseNumberText(std::string_view text);

// As ParseNumberText, with 0 for a text that is no number.
std::int32_t NumberTextValue(std::string_view text);

// Plain decimal: a minus sign for negative numbers, no separators, no leading zeros.
std::string DecimalText(std::int64_t value);

}  // namespace ardvane
