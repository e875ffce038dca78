#include "cli/name_option.h"

#include <QList>
#include <QString>
#include <cstdio>

#include "cli/byte_escaping.h"
#include "store/cp437.h"

namespace ardvane::cli {

namespace {

bool Held(char32_t character) {
    return character <= 0xFFFF && IsCp437Character(static_cast<char16_t>(character));
}

NameBytes Problem(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

std::string CodePointText(char32_t character) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

}  // namespace

NameBytes Cp437Name(const std::string& text, int longest) {
    if (!IsValidUtf8(text)) {
        return Problem("is not valid UTF-8 text");
    }
    const QString name = QString::fromStdString(text);
    const QList<uint> characters = name.toUcs4();
    for (const uint character : characters) {
        if (!Held(character)) {
            const char32_t shown = character;
            return Problem("holds '" + PrintableBytes(QString::fromUcs4(&shown, 1).toStdString()) +
                           "' (" + CodePointText(character) +
                           "), which code page 437 cannot hold; savegames keep names in it");
        }
    }
    if (characters.size() > longest) {
        return Problem("has " + std::to_string(characters.size()) +
                       " characters; the name field takes at most " + std::to_string(longest));
    }
    return {Cp437FromText(name.toStdU16String()), {}};
}

}  // namespace ardvane::cli
