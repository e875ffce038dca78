#include "window/form1_looks.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ardvane {
namespace {

// Text on the bright colours, whatever the desktop's theme: black, and a dark grey on a
// disabled control. Both keep a contrast of at least 5 on either colour, where readable text
// needs 4.5.
const QColor kTextOnBrightColour{Qt::black};
const QColor kDisabledTextOnBrightColour{89, 89, 89};

}  // namespace

void SetBackground(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        palette.setColor(role, kTextOnBrightColour);
        palette.setColor(QPalette::Disabled, role, kDisabledTextOnBrightColour);
    }
    control->setPalette(palette);
}

void MakeBold(QWidget* control) {
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

}  // namespace ardvane
