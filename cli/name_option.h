#pragma once

#include <optional>
#include <string>

namespace ardvane::cli {

// The bytes a name given as UTF-8 text becomes in a savegame, or why it cannot be one.
struct NameBytes {
    std::optional<std::string> bytes;
    std::string problem;  // when there are no bytes
};

// Every character must be one of code page 437 (its graphic forms for the control bytes
// included), and there may be at most longest of them.
NameBytes Cp437Name(const std::string& text, int longest);

}  // namespace ardvane::cli
