#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ardvane {

// What the readers of game launchers' configuration files share.

// What separates the tokens of the launchers' JSON and VDF files.
inline constexpr std::string_view kWhiteSpace = " \t\r\n";

// text without blanks (spaces, tabs, carriage returns) at either end.
std::string_view Trimmed(std::string_view text);

// The code point in UTF-8, appended to text; for the escapes of quoted texts.
void AppendUtf8(std::string& text, char32_t codePoint);

// The value of the hexadecimal digits (all of them, none missing); nothing when one is no
// hexadecimal digit.
std::optional<char32_t> HexValue(std::string_view digits);

}  // namespace ardvane
