#pragma once

#include <QObject>
#include <QSize>

class QWidget;

namespace ardvane {

// Places a top-level window, its frame (title bar and borders) included, in the middle of its
// screen's available area. A window manager adds the frame only when it shows the window, so
// a first placement counts the frame of another window of ours that has one already (none
// for the first window). When the window's own frame turns out different, the window is
// centred once more as soon as that frame is known, before anybody could have moved the
// window by it. Without a window manager the frame is the window itself.
class ScreenCentring : public QObject {
    Q_OBJECT

  public:
    // Belongs to the window and watches it.
    explicit ScreenCentring(QWidget* window);

    // Centres the window as large as it is now.
    void centre();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* window_;
    QSize centredSize_;
    QSize centredFrame_;
    bool watching_ = true;  // until the frame is known, or the window painted without one
};

}  // namespace ardvane
