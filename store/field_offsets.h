#pragma once

#include <cstdint>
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

struct FieldRange {
    std::int32_t Start = 0;
    std::int32_t End = 0;
    std::int32_t Width = 0;
};

// "start-end": the first "-" separates, the end text is cut to 8 characters, each part
// that is no number gives 0. Throws IntegerOverflowError when End - Start leaves 32 bits.
FieldRange ParseFieldRange(std::string_view rangeText);

// Reads the five texts from the given configuration file; whatever is missing takes its
// default. Never fails.
FieldOffsets LoadFieldOffsets(const std::string& configPath);

}  // namespace ardvane
