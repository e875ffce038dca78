#pragma once

#include <QString>

namespace ardvane {

// The application's title: the error report's caption and the start of the window caption.
inline QString ApplicationTitle() {
    return QStringLiteral("\"Warcraft 2\" Ardvane");
}

}  // namespace ardvane
