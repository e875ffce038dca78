#pragma once

#include <optional>
#include <string>

#include "store/field_offsets.h"

namespace ardvane::cli {

// The bytes a name given as UTF-8 text becomes in a savegame, or why it cannot be one.
struct NameBytes {
    std::optional<std::string> bytes;
    std::string problem;  // when there are no bytes
};

// Every character must be one of code page 437 (its graphic forms for the control bytes
// included, but no control character itself), and there may be at most longest of them.
NameBytes Cp437Name(const std::string& text, int longest);

// The most characters a new name may have under this configuration: what the window's name box
// takes. Nothing when the configuration leaves no name field to write.
std::optional<int> LongestNewName(const FieldOffsets& offsets);

}  // namespace ardvane::cli
