/*
 * Emits clicked when a left press and its release both land inside the label; other buttons go to
 * QLabel as usual.
 */
#include "window/toolkit/clickable_label.h"

#include <QMouseEvent>
#include <utility>

namespace ardvane {

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    leftDown_ = true;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Clearing the flag on every release keeps one press from counting twice.
    const bool wasDown = std::exchange(leftDown_, false);
    if (wasDown && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace ardvane
