#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace ardvane {

// A new control on its parent, under its layout name, at its place in the layout.
template <typename Control>
Control* Place(QWidget* parent, const char* name, QRect geometry) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

}  // namespace ardvane
