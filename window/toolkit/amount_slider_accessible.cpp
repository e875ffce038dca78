/*
 * Presents a NotifyingSlider to assistive tools through Qt's value interface. Slider positions are
 * multiplied by the amount per position, so the range, the step and the current value are all
 * amounts. The factory hands Qt an interface for each NotifyingSlider it is asked about, and
 * nullptr for any other object so that Qt falls back to its own.
 */
#include "window/toolkit/amount_slider_accessible.h"

#include "window/toolkit/notifying_slider.h"

namespace ardvane {

AmountSliderAccessible::AmountSliderAccessible(NotifyingSlider* slider)
    : QAccessibleWidget(slider, QAccessible::Slider) {}

NotifyingSlider* AmountSliderAccessible::slider() const {
    return static_cast<NotifyingSlider*>(widget());
}

void* AmountSliderAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QVariant AmountSliderAccessible::currentValue() const {
    return slider()->amount();
}

void AmountSliderAccessible::setCurrentValue(const QVariant& value) {
    slider()->moveToAmount(value.toInt());
}

QVariant AmountSliderAccessible::maximumValue() const {
    // For example, positions 0 to 51 at 5 per position give a range of 0 to 255 and a step of 5.
    return slider()->maximum() * slider()->amountPerPosition();
}

QVariant AmountSliderAccessible::minimumValue() const {
    return slider()->minimum() * slider()->amountPerPosition();
}

QVariant AmountSliderAccessible::minimumStepSize() const {
    return slider()->amountPerPosition();
}

QAccessibleInterface* AmountSliderAccessibleFactory(const QString&, QObject* object) {
    if (auto* slider = qobject_cast<NotifyingSlider*>(object)) {
        return new AmountSliderAccessible(slider);
    }
    return nullptr;
}

}  // namespace ardvane
