#include "window/form1_looks.h"

#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace ardvane {

void SetBackground(QWidget* control, const QColor& colour) {
    // The style's own palette is the light one, whatever the desktop's theme.
    const QPalette light = control->style()->standardPalette();
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
            palette.setColor(group, role, light.color(group, role));
        }
    }
    control->setPalette(palette);
}

void MakeBold(QWidget* control) {
    QFont font = control->font();
    font.setBold(true);
    control->setFont(font);
}

}  // namespace ardvane
