#pragma once

#include <QObject>
#include <QPointer>
#include <QPushButton>

namespace ardvane {

// Gives Enter and Escape to one window's default and cancel buttons before the focused
// control sees them, as dialogs do, in a plain top-level widget. It watches the key presses
// of the whole application and acts only on those aimed at its window, so popups and message
// boxes keep their own keys.
class ButtonKeyRouter : public QObject {
    Q_OBJECT

  public:
    explicit ButtonKeyRouter(QWidget* window);
    ~ButtonKeyRouter() override;

    // At most one default button; its look (QPushButton::isDefault) follows. nullptr: none.
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const { return defaultButton_; }
    void setCancelButton(QPushButton* button);
    QPushButton* cancelButton() const { return cancelButton_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPushButton* buttonFor(const QKeyEvent& key) const;

    QWidget* window_;
    QPointer<QPushButton> defaultButton_;
    QPointer<QPushButton> cancelButton_;
};

}  // namespace ardvane
