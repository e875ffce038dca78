/*
 * Parses a value option's text into a 16-bit number, taking "max" in any letter case as 65535.
 */
#include "cli/value_option.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "store/ascii_case.h"

namespace ardvane::cli {

std::optional<std::uint16_t> ParseValueOption(std::string_view text) {
    constexpr std::uint16_t kLargest = std::numeric_limits<std::uint16_t>::max();
    if (EqualIgnoringAsciiCase(text, "max")) {
        return kLargest;
    }
    // Only ASCII digits pass, turning away signs, blanks and base prefixes; the empty check is
    // needed since all_of is true for empty text.
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large, e.g. "70000", gives an error rather than wrapping.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace ardvane::cli
