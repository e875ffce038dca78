#include "store/heroic_game_config.h"

#include <optional>

#include "store/launcher_config_text.h"

namespace ardvane {
namespace {

constexpr std::string_view kKey = "\"winePrefix\"";

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The UTF-16 code unit of a whole "\uXXXX" at text[at] (the backslash).
std::optional<char32_t> CodeUnitAt(std::string_view text, std::size_t at) {
    if (text.size() < at + 6 || text.substr(at, 2) != "\\u") {
        return std::nullopt;
    }
    return HexValue(text.substr(at + 2, 4));
}

// The code point of the "\uXXXX" at text[at] (the backslash), with the low half of a
// surrogate pair after it; at moves past it.
std::optional<char32_t> UnicodeEscape(std::string_view text, std::size_t& at) {
    const auto unit = CodeUnitAt(text, at);
    if (!unit) {
        return std::nullopt;
    }
    at += 6;
    if (!IsHighSurrogate(*unit)) {
        return IsLowSurrogate(*unit) ? std::nullopt : unit;
    }
    const auto low = CodeUnitAt(text, at);
    if (!low || !IsLowSurrogate(*low)) {
        return std::nullopt;
    }
    at += 6;
    return 0x10000 + ((*unit - 0xD800) << 10) + (*low - 0xDC00);
}

// The escape at text[at] (the backslash) appended to value; at moves past it. False when it
// is none.
bool AppendJsonEscape(std::string_view text, std::size_t& at, std::string& value) {
    if (text.substr(at, 2) == "\\u") {
        const auto codePoint = UnicodeEscape(text, at);
        if (codePoint) {
            AppendUtf8(value, *codePoint);
        }
        return codePoint.has_value();
    }
    constexpr std::string_view kLetters = "\"\\/bfnrt";
    constexpr std::string_view kBytes = "\"\\/\b\f\n\r\t";
    const std::size_t which =
        at + 1 < text.size() ? kLetters.find(text[at + 1]) : std::string_view::npos;
    if (which == std::string_view::npos) {
        return false;
    }
    value += kBytes[which];
    at += 2;
    return true;
}

// The JSON string that starts at text[at] (its opening quote).
std::optional<std::string> StringAt(std::string_view text, std::size_t at) {
    std::string value;
    ++at;
    while (at < text.size() && text[at] != '"') {
        if (text[at] != '\\') {
            value += text[at++];
        } else if (!AppendJsonEscape(text, at, value)) {
            return std::nullopt;
        }
    }
    if (at >= text.size()) {
        return std::nullopt;
    }
    return value;
}

// The value after the key that ends just before at: blanks, a colon, blanks, a string.
std::optional<std::string> ValueAfterKey(std::string_view json, std::size_t at) {
    at = json.find_first_not_of(kWhiteSpace, at);
    if (at == std::string_view::npos || json[at] != ':') {
        return std::nullopt;
    }
    at = json.find_first_not_of(kWhiteSpace, at + 1);
    if (at == std::string_view::npos || json[at] != '"') {
        return std::nullopt;
    }
    return StringAt(json, at);
}

}  // namespace

std::vector<std::string> HeroicWinePrefixes(std::string_view json) {
    std::vector<std::string> prefixes;
    for (std::size_t at = json.find(kKey); at != std::string_view::npos;
         at = json.find(kKey, at + kKey.size())) {
        const auto prefix = ValueAfterKey(json, at + kKey.size());
        if (prefix && !prefix->empty()) {
            prefixes.push_back(*prefix);
        }
    }
    return prefixes;
}

}  // namespace ardvane
