/*
 * Adapts the store's code page 437 conversions to Qt types, handing QString's UTF-16 buffer over
 * as a char16_t view and a QChar as its code unit.
 */
#include "window/cp437.h"

#include <string_view>

#include "store/cp437.h"

namespace ardvane {

QString QStringFromCp437(const std::string& bytes) {
    return QString::fromStdU16String(TextFromCp437(bytes));
}

std::string Cp437FromQString(const QString& text) {
    return Cp437FromText(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
}

bool IsCp437QChar(QChar c) {
    return IsCp437Character(c.unicode());
}

}  // namespace ardvane
