#include "window/cp437.h"

#include <string_view>

#include "store/cp437.h"

QString TextFromCp437(const std::string& bytes) {
    return QString::fromStdU16String(ardvane::TextFromCp437(bytes));
}

std::string Cp437FromText(const QString& text) {
    return ardvane::Cp437FromText(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
}

bool IsCp437Character(QChar c) {
    return ardvane::IsCp437Character(c.unicode());
}
