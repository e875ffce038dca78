#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>
#include <vector>

// A key typed with its modifiers, pressed and released.
struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// Keys typed faster than the window answers: all of them wait in the queue before the first
// is handled. Each then goes to the window as the window system hands it over: a shortcut
// takes it, a modal window blocks it, or the window's focus widget gets it.
inline void TypeAhead(QWindow* window, const std::vector<Stroke>& strokes) {
    for (const Stroke& stroke : strokes) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QCoreApplication::postEvent(window, new QKeyEvent(type, stroke.key, stroke.modifiers));
        }
    }
}
