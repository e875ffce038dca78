#pragma once

#include <QLineEdit>
#include <functional>

namespace ardvane {

class CharacterFilterValidator;

// A line edit shaped for the window's handlers: its length limit binds only typing, text set
// from code stays whole, focus from code selects the whole text, and it reports clicks and
// key presses before handling them.
class EditBox : public QLineEdit {
    Q_OBJECT

  public:
    explicit EditBox(QWidget* parent = nullptr);

    // Sets the whole text, never cut by the typing limit. textChanged fires at once when the
    // text differs; an equal text changes nothing, not even the selection.
    void setTextFromCode(const QString& text);
    // The user can type at most `limit` characters; 0 or less means no limit.
    void setTypingLimit(int limit);
    int typingLimit() const { return limit_; }
    // Typed, pasted or dropped characters that `accepts` refuses are refused with their whole
    // input. Characters set from code are never filtered.
    void setCharacterFilter(std::function<bool(QChar)> accepts);

  signals:
    // The left button pressed and released inside the box; a double-click counts twice.
    void clicked();
    // A key press, before the box handles it; the box still handles it afterwards. Enter and
    // Escape end in the box: they never travel on to its parent.
    void keyDown(int key);
    // The box got the focus, except by window activation or a closing popup.
    void focusEntered();

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int roomFor(qsizetype textLength) const;
    void shrinkRoomToText();

    int limit_ = 0;
    bool leftDown_ = false;
    CharacterFilterValidator* filter_;
};

}  // namespace ardvane
