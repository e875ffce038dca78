#pragma once

#include <QString>

class QMessageBox;

namespace ardvane {

// Puts a message text into a box as the user must see it: carriage returns break lines (two
// in a row leave an empty line), lines wider than half the screen wrap at word boundaries
// and narrower ones never do, and a word too wide for a line breaks anywhere rather than
// being cut off.
void SetMessageText(QMessageBox& box, const QString& text);

}  // namespace ardvane
