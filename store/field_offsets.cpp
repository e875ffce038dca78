/*
 * Turns "start-end" range texts into 32-bit field ranges and loads the five range texts from the
 * configuration. FieldRangeWithin32Bits does the parsing and checks the width, ParseFieldRange
 * throws when that check fails, and LoadFieldOffsets fills each text or keeps its default.
 */
#include "store/field_offsets.h"

#include <limits>

#include "store/guard_errors.h"
#include "store/ini_lookup.h"
#include "store/number_text.h"

namespace ardvane {
namespace {

constexpr std::size_t kMaxEndTextLength = 8;

bool FitsIn32Bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::optional<FieldRange> FieldRangeWithin32Bits(std::string_view rangeText) {
    const std::size_t dash = rangeText.find('-');
    const bool hasDash = dash != std::string_view::npos;
    // Without a dash the start comes from an empty text and the whole text is the end.
    const std::string_view startText = hasDash ? rangeText.substr(0, dash) : std::string_view();
    const std::string_view endText =
        rangeText.substr(hasDash ? dash + 1 : 0).substr(0, kMaxEndTextLength);

    FieldRange range;
    range.Start = NumberTextValue(startText);
    range.End = NumberTextValue(endText);
    // Subtracting in 64 bits lets the check see overflow: Start -2147483648 and End 1 give
    // 2147483649, which is too wide.
    const std::int64_t width = std::int64_t{range.End} - range.Start;
    if (!FitsIn32Bits(width)) {
        return std::nullopt;
    }
    range.Width = static_cast<std::int32_t>(width);
    return range;
}

FieldRange ParseFieldRange(std::string_view rangeText) {
    const std::optional<FieldRange> range = FieldRangeWithin32Bits(rangeText);
    if (!range) {
        throw IntegerOverflowError();
    }
    return *range;
}

FieldOffsets LoadFieldOffsets(const std::string& configPath) {
    const FieldOffsets defaults;
    FieldOffsets loaded;
    // Member pointers let one loop fill each field in table order.
    for (const FieldOffsetKey& value : kFieldOffsetKeys) {
        loaded.*value.Member =
            ReadIniValue(configPath, value.Section, value.Key, defaults.*value.Member);
    }
    return loaded;
}

}  // namespace ardvane
