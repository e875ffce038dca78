#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "store/field_offsets.h"
#include "store/field_spans.h"

namespace ardvane {

// What Save writes for a name: the name, its terminator byte and zeros after it, never bytes of
// another savegame.
struct NameBlock {
    std::int64_t Start = 0;
    std::size_t Size = 0;  // the bytes to write
    std::array<char, kMaxNameWidth + 1> Bytes{};
};

// The bytes a Save writes for the name field of this range: one byte more than the field, two
// when the field starts the file, cut to 0 to 101 bytes.
ByteSpan NameBlockSpan(const FieldRange& range);

// The byte written right after a name; nothing when LineEndChar gives no byte (0 to 255).
std::optional<std::uint8_t> TerminatorByte(const FieldOffsets& offsets);

// The block for name under this configuration: one byte more than the name field, two when the
// field starts the file, cut to its 101 bytes; one of no length is not written. Throws the guard
// errors of its checks (a range text out of 32 bits, a terminator beyond a byte, a name longer
// than kMaxNameWidth) before anything is written, so it also tells beforehand whether a write can
// go through.
NameBlock BuildNameBlock(const FieldOffsets& offsets, const std::string& name);

}  // namespace ardvane
