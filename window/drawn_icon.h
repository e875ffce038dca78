#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <functional>

class QPainter;

namespace ardvane {

using Drawing = std::function<void(QPainter&)>;

// An icon drawn in `designSize` logical pixels and painted afresh at whatever size is asked
// of it, so nothing is drawn before it is shown and every size and pixel ratio stays crisp.
struct IconDrawings {
    QSize designSize;
    QList<int> offeredSides;  // the sides it names as its own, which the desktop is given
    Drawing normal;
    Drawing disabled;  // none: the style greys the normal drawing, as for a pixmap icon
};

QIcon DrawnIcon(IconDrawings drawings);

}  // namespace ardvane
