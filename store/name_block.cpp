/*
 * Builds the bytes Save writes for a savegame name from the configured field range and terminator:
 * the name, then the terminator, then zeros. The block is the field width plus one byte, or plus
 * two at offset 0. Every check throws before the block is returned, so nothing is written when one
 * fails.
 */
#include "store/name_block.h"

#include <algorithm>
#include <limits>

#include "store/guard_errors.h"
#include "store/number_text.h"

namespace ardvane {
namespace {

// One byte more than the name field, two when the field starts the file.
std::int64_t WrittenNameLength(const FieldRange& range) {
    return std::int64_t{range.Width} + (range.Start == 0 ? 2 : 1);
}

}  // namespace

ByteSpan NameBlockSpan(const FieldRange& range) {
    // For example, Start 0 and Width 30 give 32 bytes; a negative sum clamps to 0, and anything
    // over kMaxNameWidth + 1 clamps there.
    return {range.Start, std::clamp<std::int64_t>(WrittenNameLength(range), 0, kMaxNameWidth + 1)};
}

std::optional<std::uint8_t> TerminatorByte(const FieldOffsets& offsets) {
    const std::int32_t terminator = NumberTextValue(offsets.LineEndChar);
    // NumberTextValue gives 0 for a text that is no number, so such a text becomes a NUL
    // terminator instead of an error.
    if (terminator < 0 || terminator > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(terminator);
}

NameBlock BuildNameBlock(const FieldOffsets& offsets, const std::string& name) {
    const FieldRange range = ParseFieldRange(offsets.NameOffset);
    if (WrittenNameLength(range) > std::numeric_limits<std::int32_t>::max()) {
        throw IntegerOverflowError();
    }
    const std::optional<std::uint8_t> terminator = TerminatorByte(offsets);
    if (!terminator) {
        throw RangeError();
    }
    if (name.size() > static_cast<std::size_t>(kMaxNameWidth)) {
        throw RangeError();
    }
    const ByteSpan span = NameBlockSpan(range);
    NameBlock block;
    block.Start = span.Start;
    block.Size = static_cast<std::size_t>(span.Size);
    std::ranges::copy(name, block.Bytes.begin());
    // The name was checked to be at most kMaxNameWidth bytes, so the terminator's index stays
    // inside the array of kMaxNameWidth + 1.
    block.Bytes[name.size()] = static_cast<char>(*terminator);
    return block;
}

}  // namespace ardvane
