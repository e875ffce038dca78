/*
 * Checks a name given as UTF-8 on the command line and turns it into code page 437 bytes, and
 * finds the longest new name the field offsets allow. Cp437Name checks in a fixed order (valid
 * UTF-8, then control characters, then characters outside code page 437, then the length) and
 * reports only the first problem it meets.
 */
#include "cli/name_option.h"

#include <QList>
#include <QString>
#include <cstdio>

#include "cli/byte_escaping.h"
#include "store/cp437.h"
#include "store/field_faults.h"

namespace ardvane::cli {

namespace {

// Tested before the 16-bit cast, so a character such as U+1F600 cannot be truncated into a value
// that code page 437 happens to hold.
bool Held(char32_t character) {
    return character <= 0xFFFF && IsCp437Character(static_cast<char16_t>(character));
}

NameBytes Problem(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

std::string CodePointText(char32_t character) {
    char text[16];
    // At least four hexadecimal digits, more when needed: 9 prints as U+0009 and 0x1F600 as
    // U+1F600.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(character));
    return text;
}

// C0 and C1 control characters and DEL: a tab or a line end typed into a name is a mistake,
// whatever byte code page 437 might show for it.
bool IsControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

// The fault kinds that leave no name field to write.
bool LeavesNoName(FieldFaultKind kind) {
    return kind == FieldFaultKind::NoNameRoom || kind == FieldFaultKind::NameTooWide ||
           kind == FieldFaultKind::RangeBeyond32Bits;
}

}  // namespace

NameBytes Cp437Name(const std::string& text, int longest) {
    if (!IsValidUtf8(text)) {
        return Problem("is not valid UTF-8 text");
    }
    const QString name = QString::fromStdString(text);
    // UCS-4, so each item and the count below are characters, not bytes: "é" counts once, though
    // it is two UTF-8 bytes.
    const QList<uint> characters = name.toUcs4();
    for (const uint character : characters) {
        if (IsControlCharacter(character)) {
            return Problem("holds the control character " + CodePointText(character) +
                           ", which a name cannot hold; for a control byte type its graphic "
                           "form of code page 437 (such as ☺ for byte 1)");
        }
        if (!Held(character)) {
            const char32_t shown = character;
            return Problem("holds '" + PrintableBytes(QString::fromUcs4(&shown, 1).toStdString()) +
                           "' (" + CodePointText(character) +
                           "), which code page 437 cannot hold; savegames keep names in it");
        }
    }
    // The length is checked only after every character passes, so a name that is both too long and
    // holds a bad character is reported for the character.
    if (characters.size() > longest) {
        return Problem("has " + std::to_string(characters.size()) +
                       " characters; the name field takes at most " + std::to_string(longest));
    }
    return {Cp437FromText(name.toStdU16String()), {}};
}

std::optional<int> LongestNewName(const FieldOffsets& offsets) {
    for (const FieldFault& fault : FieldFaults(offsets)) {
        if (fault.Field == SaveGameField::Name && LeavesNoName(fault.Kind)) {
            return std::nullopt;
        }
    }
    // When no fault leaves the name out, the limit comes from the configured name range.
    return LongestName(ParseFieldRange(offsets.NameOffset));
}

}  // namespace ardvane::cli
