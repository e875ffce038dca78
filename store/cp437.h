#pragma once

#include <string>
#include <string_view>

namespace ardvane {

// Scenario names are bytes. They are shown through code page 437, with its graphic forms for
// the control bytes 1-31 and 127, so that every byte value round-trips unchanged.

// The character shown for byte; NUL shows as U+0000.
char16_t Cp437Character(unsigned char byte);

// One character per byte.
std::u16string TextFromCp437(std::string_view bytes);

// The exact inverse of TextFromCp437 for every character the code page holds; a character it
// cannot hold becomes '?'.
std::string Cp437FromText(std::u16string_view text);

// Whether code page 437 holds the character (NUL excluded: it cannot be part of a name).
bool IsCp437Character(char16_t character);

}  // namespace ardvane
