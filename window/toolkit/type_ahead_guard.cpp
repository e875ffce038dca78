#include "window/toolkit/type_ahead_guard.h"

#include <QAbstractButton>
#include <QShortcutEvent>

namespace ardvane {

namespace {

bool ClickAtOnce(QObject* watched, const QShortcutEvent& shortcut) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || shortcut.isAmbiguous() || shortcut.key() != button->shortcut()) {
        return false;
    }
    button->click();
    return true;
}

// A popup is no box: the completer or combo that owns it passes its keys on, even after it
// closed, so they must reach it.
bool IsInClosedWindow(QObject* watched) {
    if (!watched->isWidgetType()) {
        return false;
    }
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    return !window->isVisible() && window->windowType() != Qt::Popup;
}

}  // namespace

bool TypeAheadGuard::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Shortcut:
            return ClickAtOnce(watched, *static_cast<QShortcutEvent*>(event));
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return IsInClosedWindow(watched);
        default:
            return false;
    }
}

}  // namespace ardvane
