/*
 * Parses number texts: ParseNumberText skips leading spaces, then sends "$" texts to ParseHex and
 * all others to ParseDecimal. Both check their digits through ParseDigits against an upper bound.
 * NumberTextValue turns a failure into 0.
 */
#include "store/number_text.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace ardvane {
namespace {

constexpr std::int64_t kMaxDecimalMagnitude = std::numeric_limits<std::int32_t>::max();
constexpr std::uint64_t kMaxHexPattern = std::numeric_limits<std::uint32_t>::max();

// Digits only, at least one, and the value at most maxValue.
std::optional<std::uint64_t> ParseDigits(std::string_view digits, int base,
                                         std::uint64_t maxValue) {
    const char* end = digits.data() + digits.size();
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc() || stop != end || value > maxValue) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
    const auto pattern = ParseDigits(digits, 16, kMaxHexPattern);
    if (!pattern) {
        return std::nullopt;
    }
    // Any 32-bit pattern is kept bit for bit, so "$FFFFFFFF" becomes -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*pattern));
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    // The magnitude stops at 2147483647, so "-2147483648" is refused and negating it never
    // overflows.
    const auto magnitude = ParseDigits(text, 10, kMaxDecimalMagnitude);
    if (!magnitude) {
        return std::nullopt;
    }
    const auto value = static_cast<std::int32_t>(*magnitude);
    return negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> ParseNumberText(std::string_view text) {
    // Only spaces count as blanks here. A leading tab makes the text no number, and so do trailing
    // spaces, since from_chars stops before them.
    const auto firstNonBlank = text.find_first_not_of(' ');
    if (firstNonBlank == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(firstNonBlank);
    if (text.front() == '$') {
        return ParseHex(text.substr(1));
    }
    return ParseDecimal(text);
}

std::int32_t NumberTextValue(std::string_view text) {
    return ParseNumberText(text).value_or(0);
}

std::string DecimalText(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace ardvane
