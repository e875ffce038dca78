#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "store/field_offsets.h"

namespace ardvane {

// Bytes of a savegame from Start on; a negative Start is a place no seek reaches.
struct ByteSpan {
    std::int64_t Start = 0;
    std::int64_t Size = 0;

    std::int64_t End() const { return Start + Size; }

    bool operator==(const ByteSpan&) const = default;
};

// The name is at most this long; a wider name field is a range error.
inline constexpr std::int32_t kMaxNameWidth = 100;

// How many characters the name box takes for a name field of this range: its width; 0 or less
// takes any number.
inline std::int32_t NameLengthLimit(const FieldRange& range) {
    return range.Width;
}

// The most characters a new name may have: what the name box takes, and never more than the
// name field can hold.
inline std::int32_t LongestName(const FieldRange& range) {
    const std::int32_t limit = NameLengthLimit(range);
    return limit > 0 ? std::min(limit, kMaxNameWidth) : kMaxNameWidth;
}

// A value's range names its two bytes, so only a range of width 1 is a value field.
inline constexpr std::int32_t kValueFieldWidth = 1;
inline constexpr std::int64_t kValueSize = 2;

// The name bytes the reader takes: Width bytes from Start, none when Width is 0 or less.
inline ByteSpan NameSpan(const FieldRange& range) {
    return {range.Start, std::max<std::int64_t>(range.Width, 0)};
}

// The two little-endian bytes of a value, or nothing when the range is not a value field.
inline std::optional<ByteSpan> ValueSpan(const FieldRange& range) {
    if (range.Width != kValueFieldWidth) {
        return std::nullopt;
    }
    return ByteSpan{range.Start, kValueSize};
}

}  // namespace ardvane
