#pragma once

#include <QSlider>

namespace ardvane {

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

    // What a screen reader hears instead of the position: the amount the slider stands for
    // (its owner shows it), from 0 to kLastPosition * amountPerPosition.
    void setAmountPerPosition(int amount) { amountPerPosition_ = amount; }
    int amountPerPosition() const { return amountPerPosition_; }
    void setAmount(int amount);
    int amount() const { return amount_; }
    // An assistive tool's setting, moved to as the user would: it notifies even when the
    // position stays.
    void moveToAmount(int amount);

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
    int amountPerPosition_ = 1;
    int amount_ = 0;
    bool stepped_ = false;
    int steppingKey_ = 0;
    bool trackPressed_ = false;
};

}  // namespace ardvane
