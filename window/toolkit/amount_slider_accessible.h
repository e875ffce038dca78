#pragma once

#include <QAccessibleWidget>

namespace ardvane {

class NotifyingSlider;

// A NotifyingSlider as assistive tools see it: its value is the amount it stands for, with the
// amount of one position as its step, and setting a value moves it as the user would.
class AmountSliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit AmountSliderAccessible(NotifyingSlider* slider);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

  private:
    NotifyingSlider* slider() const;
};

QAccessibleInterface* AmountSliderAccessibleFactory(const QString& className, QObject* object);

}  // namespace ardvane
