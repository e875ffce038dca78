#pragma once

#include <QString>

class QWidget;

namespace ardvane::testing {

// Types characters that have no key of their own, as a keyboard layout or an input method
// delivers them.
void TypeCharacters(QWidget* control, const QString& text);

}  // namespace ardvane::testing
