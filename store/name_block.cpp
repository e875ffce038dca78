#include "store/name_block.h"

#include <algorithm>
#include <limits>

#include "store/guard_errors.h"
#include "store/number_text.h"

namespace ardvane {
namespace {

std::int64_t WrittenNameLength(const FieldRange& range) {
    const std::int64_t length = std::int64_t{range.Width} + (range.Start == 0 ? 2 : 1);
    if (length > std::numeric_limits<std::int32_t>::max()) {
        throw IntegerOverflowError();
    }
    return length;
}

std::uint8_t TerminatorByte(const FieldOffsets& offsets) {
    const std::int32_t terminator = NumberTextValue(offsets.LineEndChar);
    if (terminator < 0 || terminator > 255) {
        throw RangeError();
    }
    return static_cast<std::uint8_t>(terminator);
}

}  // namespace

NameBlock BuildNameBlock(const FieldOffsets& offsets, const std::string& name) {
    const FieldRange range = ParseFieldRange(offsets.NameOffset);
    const std::int64_t length = WrittenNameLength(range);
    const std::uint8_t terminator = TerminatorByte(offsets);
    if (name.size() > static_cast<std::size_t>(MaxNameWidth)) {
        throw RangeError();
    }
    NameBlock block;
    block.Start = range.Start;
    block.Size = static_cast<std::size_t>(
        std::clamp<std::int64_t>(length, 0, static_cast<std::int64_t>(block.Bytes.size())));
    std::ranges::copy(name, block.Bytes.begin());
    block.Bytes[name.size()] = static_cast<char>(terminator);
    return block;
}

}  // namespace ardvane
