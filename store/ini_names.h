#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ardvane {

enum class IniNameKind { Section, Key };

// A section header or a key line of an INI file, as the file spells it.
struct IniName {
    IniNameKind Kind;
    std::size_t Line;  // from 1
    std::string Name;  // without the blanks around it, cut to kMaxIniNameLength bytes

    bool operator==(const IniName&) const = default;
};

inline constexpr std::size_t kMaxIniNameLength = 64;

// Every section header and key line of the file, in file order, read by the same line rules as
// the value lookup; a comment line (';' or '#' first) is neither. At most kMaxIniNames of them.
// Empty when the file cannot be read.
std::vector<IniName> IniNames(const std::string& path);

inline constexpr std::size_t kMaxIniNames = 10000;

}  // namespace ardvane
