#pragma once

#include <cstdint>
#include <string>

#include "store/field_offsets.h"

namespace ardvane::testing {

// What reading field by field gives, from the bytes of the file: a negative offset is a failed
// seek, bytes past the end are missing, the name buffer starts as spaces and a value as zero.
inline std::string ExpectedItem(const std::string& file, const FieldRange& range) {
    std::string raw;
    for (std::int64_t index = 0; index < range.Width; ++index) {
        const std::int64_t offset = range.Start + index;
        const bool present = range.Start >= 0 && offset < static_cast<std::int64_t>(file.size());
        raw += present ? file[static_cast<std::size_t>(offset)] : ' ';
    }
    while (!raw.empty() && static_cast<unsigned char>(raw.back()) <= 32) {
        raw.pop_back();
    }
    return raw.substr(0, raw.find('\0'));
}

inline std::uint16_t ExpectedValue(const std::string& file, const FieldRange& range,
                                   std::uint16_t before) {
    if (range.Width != 1) {
        return before;
    }
    const auto byteAt = [&](std::int64_t offset) -> unsigned {
        const bool present = range.Start >= 0 && offset < static_cast<std::int64_t>(file.size());
        return present ? static_cast<unsigned char>(file[static_cast<std::size_t>(offset)]) : 0;
    };
    return static_cast<std::uint16_t>(byteAt(range.Start) | byteAt(range.Start + 1) << 8);
}

}  // namespace ardvane::testing
