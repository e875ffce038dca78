/*
 * Maps between bytes and characters through one 256-entry table: a byte indexes it directly, and
 * the reverse way uses a copy sorted by character and searched with lower_bound.
 */
#include "store/cp437.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace ardvane {
namespace {

// Code page 437 as shown on screen: the control bytes 1-31 and 127 in their graphic forms.
constexpr char16_t kCharacters[] =
    u"\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼"
    u"►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    u" !\"#$%&'()*+,-./"
    u"0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNO"
    u"PQRSTUVWXYZ[\\]^_"
    u"`abcdefghijklmno"
    u"pqrstuvwxyz{|}~⌂"
    u"ÇüéâäàåçêëèïîìÄÅ"
    u"ÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»"
    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    u"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩"
    u"≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// The literal's terminating NUL is element 257, which leaves exactly 256 characters indexed by
// byte.
static_assert(std::size(kCharacters) == 256 + 1, "one character per byte value");

using CharacterByte = std::pair<char16_t, unsigned char>;
using Reverse = std::array<CharacterByte, 256>;

// The table turned around, sorted by character for a binary search.
const Reverse& ByteOfCharacter() {
    // Built once, on first use, as a function-local static.
    static const Reverse reverse = [] {
        Reverse sorted;
        for (std::size_t byte = 0; byte < sorted.size(); ++byte) {
            sorted[byte] = {kCharacters[byte], static_cast<unsigned char>(byte)};
        }
        std::ranges::sort(sorted);
        return sorted;
    }();
    return reverse;
}

const CharacterByte* Find(char16_t character) {
    const Reverse& reverse = ByteOfCharacter();
    const auto found =
        std::lower_bound(reverse.begin(), reverse.end(), CharacterByte{character, 0});
    return found != reverse.end() && found->first == character ? &*found : nullptr;
}

}  // namespace

char16_t Cp437Character(unsigned char byte) {
    return kCharacters[byte];
}

std::u16string TextFromCp437(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), [](char byte) {
        return Cp437Character(static_cast<unsigned char>(byte));
    });
    return text;
}

std::string Cp437FromText(std::u16string_view text) {
    std::string bytes(text.size(), '\0');
    std::ranges::transform(text, bytes.begin(), [](char16_t character) {
        const CharacterByte* entry = Find(character);
        // A character the table lacks becomes '?', which is itself in the table.
        return static_cast<char>(entry ? entry->second : '?');
    });
    return bytes;
}

bool IsCp437Character(char16_t character) {
    // Byte 0 maps to U+0000, so the search alone would accept NUL.
    return character != u'\0' && Find(character) != nullptr;
}

}  // namespace ardvane
