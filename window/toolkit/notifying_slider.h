#pragma once

#include <QSlider>

// A horizontal slider over the positions 0 to 51 that notifies every user movement, also one
// that leaves the position where it was, and once more when the movement ends. Positions set
// from code with setValue() notify nothing.
class NotifyingSlider : public QSlider {
    Q_OBJECT

  public:
    static constexpr int kLastPosition = 51;

    explicit NotifyingSlider(QWidget* parent = nullptr);

    // The position the user moved to; during a notification value() may still be the old one.
    int position() const { return sliderPosition(); }

  signals:
    // Each key step, track click step, drag step and wheel step, and the end of a movement:
    // the release of a dragged handle, of a stepping key or of a clicked track.
    void userNotified();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool stepped_ = false;
    int steppingKey_ = 0;
    bool trackPressed_ = false;
};
