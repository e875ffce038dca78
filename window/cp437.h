#pragma once

#include <QChar>
#include <QString>
#include <string>

namespace ardvane {

// Scenario names are bytes. They are shown through code page 437, with its graphic forms for
// the control bytes 1-31 and 127, so that every byte value round-trips unchanged.

// One character per byte; NUL shows as U+0000.
QString TextFromCp437(const std::string& bytes);
// The exact inverse of TextFromCp437 for every character the code page holds; a character it
// cannot hold becomes '?'.
std::string Cp437FromText(const QString& text);
// Whether code page 437 holds the character (NUL excluded: it cannot be typed into a name).
bool IsCp437Character(QChar c);

}  // namespace ardvane
