#include "window/cp437.h"

#include <algorithm>
#include <array>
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
static_assert(std::size(kCharacters) == 256 + 1, "one character per byte value");

using Reverse = std::array<std::pair<char16_t, unsigned char>, 256>;

// The table turned around, sorted by character for a binary search.
const Reverse& ByteOfCharacter() {
    static const Reverse reverse = [] {
        Reverse r;
        for (int byte = 0; byte < 256; ++byte) {
            r[byte] = {kCharacters[byte], static_cast<unsigned char>(byte)};
        }
        std::sort(r.begin(), r.end());
        return r;
    }();
    return reverse;
}

const std::pair<char16_t, unsigned char>* Find(QChar c) {
    const Reverse& reverse = ByteOfCharacter();
    const auto found =
        std::lower_bound(reverse.begin(), reverse.end(), std::pair{c.unicode(), (unsigned char)0});
    return found != reverse.end() && found->first == c.unicode() ? &*found : nullptr;
}

}  // namespace

QString TextFromCp437(const std::string& bytes) {
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    std::transform(bytes.begin(), bytes.end(), text.begin(),
                   [](char byte) { return QChar(kCharacters[static_cast<unsigned char>(byte)]); });
    return text;
}

std::string Cp437FromText(const QString& text) {
    std::string bytes(size_t(text.size()), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(), [](QChar c) {
        const auto* entry = Find(c);
        return static_cast<char>(entry ? entry->second : '?');
    });
    return bytes;
}

bool IsCp437Character(QChar c) {
    return !c.isNull() && Find(c) != nullptr;
}

}  // namespace ardvane
