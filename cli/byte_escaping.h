#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ardvane::cli {

// File names and paths are bytes, and need not be valid text.

// bytes for a terminal: valid UTF-8 as it is, every other byte, control characters and a
// backslash written as an escape ("\xHH", "\\"), so that nothing is lost or mistaken.
std::string PrintableBytes(std::string_view bytes);

// Two lower-case hexadecimal digits per byte.
std::string HexBytes(std::string_view bytes);

// Whether bytes is valid UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

}  // namespace ardvane::cli
