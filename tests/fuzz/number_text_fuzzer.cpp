// Any bytes as a number text and as a range text.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "store/field_offsets.h"
#include "store/guard_errors.h"
#include "store/number_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace ardvane::fuzzing {
namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::size_t kMaxEndTextLength = 8;

// Plain decimal reads back as the same number inside -2147483647..2147483647 and as no number
// outside it (-2147483648 has only a hexadecimal text).
void CheckDecimalReadsBack(std::int64_t value) {
    const std::optional<std::int32_t> back = ParseNumberText(DecimalText(value));
    if (value >= -kInt32Max && value <= kInt32Max) {
        FUZZ_CHECK(back == value);
    } else {
        FUZZ_CHECK(!back);
    }
}

void CheckNumberText(std::string_view text) {
    const std::optional<std::int32_t> number = ParseNumberText(text);
    FUZZ_CHECK(NumberTextValue(text) == number.value_or(0));
    if (!number) {
        return;
    }
    // Blanks may lead, but nothing may follow the digits.
    FUZZ_CHECK(ParseNumberText(" " + std::string(text)) == number);
    FUZZ_CHECK(!ParseNumberText(std::string(text) + " "));
    CheckDecimalReadsBack(*number);
}

// The first "-" separates, the end text is cut to eight characters, a part that is no number
// gives 0, and only a width beyond 32 bits is an error.
void CheckFieldRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    const bool hasDash = dash != std::string_view::npos;
    const std::int64_t start = hasDash ? NumberTextValue(text.substr(0, dash)) : 0;
    const std::int64_t end =
        NumberTextValue(text.substr(hasDash ? dash + 1 : 0).substr(0, kMaxEndTextLength));
    const bool widthFits = end - start >= kInt32Min && end - start <= kInt32Max;
    try {
        const FieldRange range = ParseFieldRange(text);
        FUZZ_CHECK(widthFits);
        FUZZ_CHECK(range.Start == start);
        FUZZ_CHECK(range.End == end);
        FUZZ_CHECK(range.Width == std::int64_t{range.End} - range.Start);
    } catch (const IntegerOverflowError&) {
        FUZZ_CHECK(!widthFits);
    }
}

std::int64_t LeadingInteger(std::string_view bytes) {
    std::int64_t value = 0;
    if (!bytes.empty()) {
        std::memcpy(&value, bytes.data(), std::min(bytes.size(), sizeof value));
    }
    return value;
}

}  // namespace
}  // namespace ardvane::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ardvane::fuzzing;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckNumberText(text);
    CheckFieldRange(text);
    CheckDecimalReadsBack(LeadingInteger(text));
    return 0;
}
