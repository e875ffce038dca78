/*
 * Routes Enter and Escape to a window's default and cancel buttons by filtering every event of the
 * application, acting only on key presses aimed at a widget inside the watched window. A key that
 * finds an enabled, visible button clicks it and goes no further. Any other key passes on
 * unchanged.
 */
#include "window/toolkit/button_key_router.h"

#include <QApplication>
#include <QKeyEvent>

namespace ardvane {

ButtonKeyRouter::ButtonKeyRouter(QWidget* window) : QObject(window), window_(window) {
    qApp->installEventFilter(this);
}

// The router may outlive the application object, so the filter is removed only while an instance
// still exists.
ButtonKeyRouter::~ButtonKeyRouter() {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        application->removeEventFilter(this);
    }
}

void ButtonKeyRouter::setDefaultButton(QPushButton* button) {
    // Clears the old button's default look first, so at most one button looks default.
    if (defaultButton_ && defaultButton_ != button) {
        defaultButton_->setDefault(false);
    }
    defaultButton_ = button;
    if (button) {
        button->setDefault(true);
    }
}

void ButtonKeyRouter::setCancelButton(QPushButton* button) {
    cancelButton_ = button;
}

bool ButtonKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != window_) {
        return false;
    }
    QPushButton* button = buttonFor(*static_cast<QKeyEvent*>(event));
    if (!button || !button->isEnabled() || !button->isVisible()) {
        return false;
    }
    button->click();
    return true;
}

// Keypad Enter carries the keypad modifier, which does not count as held.
QPushButton* ButtonKeyRouter::buttonFor(const QKeyEvent& key) const {
    constexpr auto kHeld =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (key.modifiers() & kHeld) {
        return nullptr;
    }
    switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A focused push button takes Enter itself ahead of the default button.
            if (auto* focused = qobject_cast<QPushButton*>(window_->focusWidget())) {
                return focused;
            }
            return defaultButton_;
        case Qt::Key_Escape:
            return cancelButton_;
        default:
            return nullptr;
    }
}

}  // namespace ardvane
