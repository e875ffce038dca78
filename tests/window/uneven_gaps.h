#pragma once

#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QWidget>

// How much wider the gap on one side of a window's frame is than on the other side, across
// and down its screen's available area. A centred window leaves the odd pixel at most.
inline QPoint UnevenGaps(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect screen = window.screen()->availableGeometry();
    return {frame.left() + frame.right() - screen.left() - screen.right(),
            frame.top() + frame.bottom() - screen.top() - screen.bottom()};
}

inline bool IsCentred(const QWidget& window) {
    const QPoint uneven = UnevenGaps(window);
    return qAbs(uneven.x()) <= 1 && qAbs(uneven.y()) <= 1;
}
