// Any bytes as the configuration file, read through the INI lookup and LoadFieldOffsets.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/ascii_case.h"
#include "store/field_offsets.h"
#include "store/ini_lookup.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/temp_folder.h"

namespace ardvane::fuzzing {
namespace {

constexpr std::size_t kMaxValueLength = 1023;

// No value holds a line end, so this fallback tells a missing key from a found one.
constexpr std::string_view kMissing = "\nmissing";

struct Lookup {
    std::string_view section;
    std::string_view key;
};

// The names the program looks up, and names with blanks inside, which match blank for blank.
constexpr std::array<Lookup, 7> kLookups{{{"SzenarioName", "Offset"},
                                          {"SzenarioName", "LineEndChar"},
                                          {"Gold", "Offset"},
                                          {"Lumber", "Offset"},
                                          {"Oil", "Offset"},
                                          {"Szenario Name", "Line End Char"},
                                          {"G o", "O f"}}};

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), ardvane::LowerAscii);
    return lower;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Blanks around a value are dropped before it is cut to its length, so a value can end in a blank
// only where the cut fell inside the value.
void CheckValueShape(std::string_view value) {
    FUZZ_CHECK(value.size() <= kMaxValueLength);
    FUZZ_CHECK(value.find('\n') == std::string_view::npos);
    FUZZ_CHECK(value.empty() || !IsBlank(value.front()));
    FUZZ_CHECK(value.empty() || !IsBlank(value.back()) || value.size() == kMaxValueLength);
}

// A found value is a piece of the file, and the file names its section and key (names that
// match byte for byte apart from letter case, blanks inside included).
void CheckLookup(const std::string& path, std::string_view file, const Lookup& lookup) {
    const std::string value = ReadIniValue(path, lookup.section, lookup.key, kMissing);
    if (value == kMissing) {
        return;
    }
    CheckValueShape(value);
    FUZZ_CHECK(file.find(value) != std::string_view::npos);
    const std::string lowerFile = LowerAscii(file);
    FUZZ_CHECK(lowerFile.find('[') != std::string::npos);
    FUZZ_CHECK(lowerFile.find('=') != std::string::npos);
    FUZZ_CHECK(lowerFile.find(LowerAscii(lookup.section)) != std::string::npos);
    FUZZ_CHECK(lowerFile.find(LowerAscii(lookup.key)) != std::string::npos);
}

// A text whose key the file does not name at all is its default.
void CheckFieldOffsets(const std::string& path, std::string_view file) {
    const FieldOffsets defaults;
    const FieldOffsets loaded = LoadFieldOffsets(path);
    const std::string lowerFile = LowerAscii(file);
    const bool namesOffset = lowerFile.find("offset") != std::string::npos;
    const bool namesLineEnd = lowerFile.find("lineendchar") != std::string::npos;
    for (const std::string FieldOffsets::*text :
         {&FieldOffsets::NameOffset, &FieldOffsets::GoldOffset, &FieldOffsets::LumberOffset,
          &FieldOffsets::OilOffset}) {
        CheckValueShape(loaded.*text);
        FUZZ_CHECK(namesOffset || loaded.*text == defaults.*text);
    }
    CheckValueShape(loaded.LineEndChar);
    FUZZ_CHECK(namesLineEnd || loaded.LineEndChar == defaults.LineEndChar);
}

}  // namespace
}  // namespace ardvane::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ardvane::fuzzing;
    const std::string file(reinterpret_cast<const char*>(data), size);
    const ardvane::testing::TempFolder folder;
    folder.Write("Quenmark.cfg", file);
    const std::string path = folder.PathOf("Quenmark.cfg");
    for (const Lookup& lookup : kLookups) {
        CheckLookup(path, file, lookup);
    }
    CheckFieldOffsets(path, file);
    return 0;
}
