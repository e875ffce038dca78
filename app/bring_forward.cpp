#include "app/bring_forward.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace ardvane {

namespace {

// Long enough for a window manager that lets the window have the focus to have done so.
constexpr int kActivationMilliseconds = 500;

}  // namespace

void BringForward(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* target = modal != nullptr ? modal : &window;
    target->raise();
    target->activateWindow();
    QTimer::singleShot(kActivationMilliseconds, target, [target] {
        if (!target->isActiveWindow()) {
            QApplication::alert(target);
        }
    });
}

}  // namespace ardvane
