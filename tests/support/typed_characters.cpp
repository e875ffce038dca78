/*
 * Sends each character as its own key click with Qt::Key_unknown, so only its text reaches the
 * control.
 */
#include "tests/support/typed_characters.h"

#include <QTest>
#include <QWidget>

namespace ardvane::testing {

void TypeCharacters(QWidget* control, const QString& text) {
    for (QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, c, {});
    }
}

}  // namespace ardvane::testing
