#include "store/field_offsets.h"

#include <array>
#include <limits>

#include "store/guard_errors.h"
#include "store/ini_lookup.h"
#include "store/number_text.h"

namespace ardvane {
namespace {

constexpr std::size_t MaxEndTextLength = 8;

struct ConfigValue {
    std::string_view section;
    std::string_view key;
    std::string FieldOffsets::*member;
};

// In the order they are read.
constexpr std::array<ConfigValue, 5> ConfigValues{{
    {"SzenarioName", "Offset", &FieldOffsets::NameOffset},
    {"Gold", "Offset", &FieldOffsets::GoldOffset},
    {"Lumber", "Offset", &FieldOffsets::LumberOffset},
    {"Oil", "Offset", &FieldOffsets::OilOffset},
    {"SzenarioName", "LineEndChar", &FieldOffsets::LineEndChar},
}};

std::int32_t CheckedDifference(std::int32_t end, std::int32_t start) {
    const std::int64_t difference = std::int64_t{end} - start;
    if (difference < std::numeric_limits<std::int32_t>::min() ||
        difference > std::numeric_limits<std::int32_t>::max()) {
        throw IntegerOverflowError();
    }
    return static_cast<std::int32_t>(difference);
}

}  // namespace

FieldRange ParseFieldRange(std::string_view rangeText) {
    const std::size_t dash = rangeText.find('-');
    const bool hasDash = dash != std::string_view::npos;
    const std::string_view startText = hasDash ? rangeText.substr(0, dash) : std::string_view();
    const std::string_view endText =
        rangeText.substr(hasDash ? dash + 1 : 0).substr(0, MaxEndTextLength);

    FieldRange range;
    range.Start = NumberTextValue(startText);
    range.End = NumberTextValue(endText);
    range.Width = CheckedDifference(range.End, range.Start);
    return range;
}

FieldOffsets LoadFieldOffsets(const std::string& configPath) {
    const FieldOffsets defaults;
    FieldOffsets loaded;
    for (const ConfigValue& value : ConfigValues) {
        loaded.*value.member =
            ReadIniValue(configPath, value.section, value.key, defaults.*value.member);
    }
    return loaded;
}

}  // namespace ardvane
