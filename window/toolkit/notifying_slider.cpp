#include "window/toolkit/notifying_slider.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "window/toolkit/amount_slider_accessible.h"

namespace ardvane {

NotifyingSlider::NotifyingSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    static const bool kAccessibleAsAmount = [] {
        QAccessible::installFactory(AmountSliderAccessibleFactory);
        return true;
    }();
    Q_UNUSED(kAccessibleAsAmount);
    setRange(0, kLastPosition);
    setSingleStep(1);
    setPageStep(1);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    connect(this, &QAbstractSlider::actionTriggered, this, [this] {
        stepped_ = true;
        emit userNotified();
    });
    connect(this, &QAbstractSlider::sliderReleased, this, &NotifyingSlider::userNotified);
}

void NotifyingSlider::setAmount(int amount) {
    amount_ = amount;
    QAccessibleValueChangeEvent change(this, amount);
    QAccessible::updateAccessibility(&change);
}

// Positions set from code notify nothing, so an unchanged position is announced as a move
// of its own.
void NotifyingSlider::moveToAmount(int amount) {
    const int target = std::clamp(amount / amountPerPosition_, minimum(), maximum());
    if (target == sliderPosition()) {
        triggerAction(QAbstractSlider::SliderMove);
    } else {
        setSliderPosition(target);
    }
}

void NotifyingSlider::keyPressEvent(QKeyEvent* event) {
    stepped_ = false;
    QSlider::keyPressEvent(event);
    if (stepped_) {
        steppingKey_ = event->key();
    }
}

void NotifyingSlider::keyReleaseEvent(QKeyEvent* event) {
    QSlider::keyReleaseEvent(event);
    if (!event->isAutoRepeat() && steppingKey_ != 0 && event->key() == steppingKey_) {
        steppingKey_ = 0;
        emit userNotified();
    }
}

// A press on the track (not on the handle) steps toward the pointer; its release ends the
// movement. A dragged handle ends with sliderReleased instead.
void NotifyingSlider::mousePressEvent(QMouseEvent* event) {
    QSlider::mousePressEvent(event);
    trackPressed_ = event->isAccepted() && !isSliderDown();
}

void NotifyingSlider::mouseReleaseEvent(QMouseEvent* event) {
    QSlider::mouseReleaseEvent(event);
    if (std::exchange(trackPressed_, false) && event->buttons() == Qt::NoButton) {
        emit userNotified();
    }
}

}  // namespace ardvane
