#pragma once

#include <QString>

// The application's title: the error report's caption and the start of the window caption.
inline QString ApplicationTitle() {
    return QStringLiteral("\"Warcraft 2\" Ardvane");
}
