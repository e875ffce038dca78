#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ardvane {

// The five configuration texts, stored exactly as read; parsed afresh at every use.
struct FieldOffsets {
    std::string NameOffset = "0-31";
    std::string GoldOffset = "504-505";
    std::string LumberOffset = "440-441";
    std::string OilOffset = "568-569";
    std::string LineEndChar = "26";
};

// Where each text is read from, in the order they are read.
struct FieldOffsetKey {
    std::string_view Section;
    std::string_view Key;
    std::string FieldOffsets::*Member;
};

inline constexpr std::array<FieldOffsetKey, 5> kFieldOffsetKeys{{
    {"SzenarioName", "Offset", &FieldOffsets::NameOffset},
    {"Gold", "Offset", &FieldOffsets::GoldOffset},
    {"Lumber", "Offset", &FieldOffsets::LumberOffset},
    {"Oil", "Offset", &FieldOffsets::OilOffset},
    {"SzenarioName", "LineEndChar", &FieldOffsets::LineEndChar},
}};

struct FieldRange {
    std::int32_t Start = 0;
    std::int32_t End = 0;
    std::int32_t Width = 0;

    bool operator==(const FieldRange&) const = default;
};

// "start-end": the first "-" separates, the end text is cut to 8 characters, each part
// that is no number gives 0. Throws IntegerOverflowError when End - Start leaves 32 bits.
FieldRange ParseFieldRange(std::string_view rangeText);

// The same without the guard: nothing where ParseFieldRange throws, for telling beforehand
// whether a range text can be used.
std::optional<FieldRange> FieldRangeWithin32Bits(std::string_view rangeText);

// Reads the five texts from the given configuration file; whatever is missing takes its
// default. Never fails.
FieldOffsets LoadFieldOffsets(const std::string& configPath);

}  // namespace ardvane
