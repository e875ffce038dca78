/*
 * Escapes byte strings for a terminal and checks UTF-8. Both walk the bytes one decoded character
 * at a time with LeadingCharacter. A valid character that is neither a control character nor a
 * backslash is copied whole. Anything else is written byte by byte as \xHH, and a backslash is
 * doubled, so the original bytes can be read back from the text.
 */
#include "cli/byte_escaping.h"

#include <cstddef>
#include <cstdint>

namespace ardvane::cli {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

void AppendHex(std::string& text, unsigned char byte) {
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0xF];
}

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t length;
};

// The character UTF-8 encodes at the start of bytes; nothing when the bytes there are not
// valid UTF-8.
std::optional<DecodedCharacter> LeadingCharacter(std::string_view bytes) {
    // Callers never pass empty bytes; both loops check for that first.
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80) {
        return DecodedCharacter{lead, 1};
    }
    // A continuation byte (0x80 to 0xBF) used as a lead byte gets length 0 and is invalid.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // A lead byte above 0xF4 could only start a value beyond U+10FFFF, and a sequence cut short by
    // the end of the bytes is invalid too.
    if (length == 0 || lead > 0xF4 || bytes.size() < length) {
        return std::nullopt;
    }
    // Keeps the lead byte's payload bits: for length 2, 0x7F >> 2 = 0x1F keeps five bits; for
    // length 3, 0x0F keeps four; for length 4, 0x07 keeps three.
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(bytes[index]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    // The smallest value each length may encode, which rejects overlong forms: C0 80 decodes to 0,
    // which is below 0x80, so it is rejected.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return DecodedCharacter{codePoint, length};
}

// C0 and C1 control characters and DEL: a terminal would act on them.
bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

std::string PrintableBytes(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto character = LeadingCharacter(bytes);
        // An invalid start uses up one byte, so the next byte is tried as a fresh start.
        const std::size_t length = character ? character->length : 1;
        // A backslash is doubled so that a name holding a literal "\x41" cannot be mistaken for an
        // escape.
        if (character && character->codePoint == U'\\') {
            text += "\\\\";
        } else if (character && !IsControl(character->codePoint)) {
            text += bytes.substr(0, length);
        } else {
            // A control character of several bytes is escaped byte by byte: U+0085, encoded C2 85,
            // becomes "\xc2\x85".
            for (const char byte : bytes.substr(0, length)) {
                text += "\\x";
                AppendHex(text, static_cast<unsigned char>(byte));
            }
        }
        bytes.remove_prefix(length);
    }
    return text;
}

std::string HexBytes(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        AppendHex(text, static_cast<unsigned char>(byte));
    }
    return text;
}

bool IsValidUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto character = LeadingCharacter(bytes);
        if (!character) {
            return false;
        }
        bytes.remove_prefix(character->length);
    }
    return true;
}

}  // namespace ardvane::cli
