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

bool IsInClosedWindow(QObject* watched) {
    return watched->isWidgetType() && !static_cast<QWidget*>(watched)->window()->isVisible();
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
