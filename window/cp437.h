#pragma once

#include <QChar>
#include <QString>
#include <string>

// The store's code page 437 conversion in the window's own string type. Scenario names are
// bytes; see store/cp437.h.

// One character per byte; NUL shows as U+0000.
QString TextFromCp437(const std::string& bytes);
// The exact inverse of TextFromCp437 for every character the code page holds; a character it
// cannot hold becomes '?'.
std::string Cp437FromText(const QString& text);
// Whether code page 437 holds the character (NUL excluded: it cannot be typed into a name).
bool IsCp437Character(QChar c);
