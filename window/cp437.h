#pragma once

#include <QChar>
#include <QString>
#include <string>

namespace ardvane {

// The store's code page 437 conversion in the window's own string types. Scenario names are
// bytes; see store/cp437.h. Named apart from the store's functions: the window hands
// IsCp437QChar to a filter that would not know which of two overloads to take.

// One character per byte; NUL shows as U+0000.
QString QStringFromCp437(const std::string& bytes);
// The exact inverse of QStringFromCp437 for every character the code page holds; a character it
// cannot hold becomes '?'.
std::string Cp437FromQString(const QString& text);
// Whether code page 437 holds the character (NUL excluded: it cannot be typed into a name).
bool IsCp437QChar(QChar c);

}  // namespace ardvane
