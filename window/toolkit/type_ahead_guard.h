#pragma once

#include <QObject>

namespace ardvane {

// Keeps keys typed ahead of the program where they belong, in every window of the
// application it is installed on:
// - A button's shortcut (Alt and its underlined letter) clicks it at once. Qt animates that
//   click and delivers it about 100 ms after the key, so the keys typed in between would
//   reach the window before the click has opened its box or dialog. A shortcut that two
//   buttons share keeps Qt's behaviour: it only moves the focus between them.
// - A window that has closed takes no more keys. Keys typed right behind the click that
//   closed a box can still be on their way to it, and its buttons would answer again. A
//   popup, such as a completion list, is not a box: its keys go on to its owner.
class TypeAheadGuard : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace ardvane
