/*
 * Small text helpers for the launcher configuration readers: trimming blanks, encoding a code
 * point as UTF-8, and reading a run of hexadecimal digits as a code point.
 */
#include "store/launcher_config_text.h"

#include <charconv>
#include <cstdint>

namespace ardvane {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    // find_last_not_of cannot give npos here, since first found a non-blank; for example "  ab\t"
    // gives first 2 and last 3, so the length is 2 and the result is "ab".
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    const auto byte = [](char32_t bits) {
        return static_cast<char>(static_cast<unsigned char>(bits));
    };
    // One to four bytes, chosen by size. For example U+00E9 is below 0x800, so it becomes 0xC3
    // (0xC0 | 0x3) and then 0xA9 (0x80 | 0x29).
    if (codePoint < 0x80) {
        text += byte(codePoint);
    } else if (codePoint < 0x800) {
        text += byte(0xC0 | (codePoint >> 6));
        text += byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        text += byte(0xE0 | (codePoint >> 12));
        text += byte(0x80 | ((codePoint >> 6) & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    } else {
        text += byte(0xF0 | (codePoint >> 18));
        text += byte(0x80 | ((codePoint >> 12) & 0x3F));
        text += byte(0x80 | ((codePoint >> 6) & 0x3F));
        text += byte(0x80 | (codePoint & 0x3F));
    }
}

std::optional<char32_t> HexValue(std::string_view digits) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
    // A value beyond 32 bits makes from_chars report an error, and stop != end refuses a text with
    // a non-digit in it, such as "4g".
    if (digits.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return static_cast<char32_t>(value);
}

}  // namespace ardvane
