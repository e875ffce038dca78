#pragma once

#include <QLabel>

namespace ardvane {

// A label that reports a left click: press and release both inside it.
class ClickableLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool leftDown_ = false;
};

}  // namespace ardvane
