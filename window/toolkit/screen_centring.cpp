#include "window/toolkit/screen_centring.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace ardvane {

namespace {

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// While a window manager is still building a frame, Qt can see one that does not fit around
// the window yet; that frame is not known.
bool IsFrame(const QMargins& margins) {
    return !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
           margins.bottom() >= 0;
}

// The window manager frames the windows of one program alike.
QMargins FrameOfAnotherWindow(const QWidget& window) {
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible() && IsFrame(FrameMargins(*other))) {
            return FrameMargins(*other);
        }
    }
    return {};
}

}  // namespace

ScreenCentring::ScreenCentring(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

void ScreenCentring::centre() {
    const QScreen* screen = window_->screen();
    if (!screen) {
        return;
    }
    const QMargins own = FrameMargins(*window_);
    const bool framed = IsFrame(own);
    const QMargins margins = framed ? own : FrameOfAnotherWindow(*window_);
    QRect frame = QRect(QPoint(), window_->size()).marginsAdded(margins);
    frame.moveCenter(screen->availableGeometry().center());
    centredSize_ = window_->size();
    centredFrame_ = frame.size();
    QPoint place = frame.topLeft();
    // move() places the frame, except on a window that Qt has made but not yet seen framed:
    // there it places the client area, and the window manager frames it where it is.
    if (!framed && window_->testAttribute(Qt::WA_WState_Created)) {
        place += QPoint(margins.left(), margins.top());
    }
    window_->move(place);
}

// The window manager frames a window before it shows it: the framing either moves the
// client area (a Move) or is done by the window's first paint. On the way there Qt can
// report sizes that are already past; a frame seen with one of them is not known.
bool ScreenCentring::eventFilter(QObject*, QEvent* event) {
    const bool painted = event->type() == QEvent::Paint;
    if (!watching_ || (!painted && event->type() != QEvent::Move)) {
        return false;
    }
    const bool framed = window_->size() == centredSize_ && IsFrame(FrameMargins(*window_));
    if (framed && window_->frameGeometry().size() != centredFrame_) {
        centre();
    }
    watching_ = !framed && !painted;
    return false;
}

}  // namespace ardvane
