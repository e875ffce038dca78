#include "window/toolkit/edit_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <utility>

namespace ardvane {

namespace {

constexpr int kNoLimit = std::numeric_limits<int>::max();

// The characters that an edit put into `after` where `before` had others: the part left
// between the longest common start and the longest common end.
QStringView InsertedPart(QStringView before, QStringView after) {
    const auto shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    qsizetype end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    return after.sliced(start, after.size() - start - end);
}

}  // namespace

// Judges only what an edit inserts, so characters that code put into the box stay editable
// around. Returning Invalid makes the line edit undo the whole edit without any signal.
class CharacterFilterValidator : public QValidator {
  public:
    using QValidator::QValidator;

    std::function<bool(QChar)> accepts;
    QString committedText;
    bool settingFromCode = false;

    State validate(QString& input, int&) const override {
        if (!accepts || settingFromCode) {
            return Acceptable;
        }
        const QStringView inserted = InsertedPart(committedText, input);
        return std::all_of(inserted.begin(), inserted.end(), accepts) ? Acceptable : Invalid;
    }
};

EditBox::EditBox(QWidget* parent) : QLineEdit(parent), filter_(new CharacterFilterValidator(this)) {
    setMaxLength(kNoLimit);
    setValidator(filter_);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { filter_->committedText = text; });
    connect(this, &QLineEdit::textEdited, this, &EditBox::shrinkRoomToText);
}

void EditBox::setTextFromCode(const QString& newText) {
    if (text() == newText) {
        return;
    }
    if (maxLength() < roomFor(newText.size())) {
        setMaxLength(roomFor(newText.size()));
    }
    {
        QScopedValueRollback fromCode(filter_->settingFromCode, true);
        setText(newText);
    }
    if (maxLength() > roomFor(text().size())) {
        setMaxLength(roomFor(text().size()));
    }
}

void EditBox::setTypingLimit(int limit) {
    limit_ = limit;
    const int room = roomFor(text().size());
    if (maxLength() != room) {
        const int cursor = cursorPosition();
        setMaxLength(room);
        setCursorPosition(cursor);
    }
}

void EditBox::setCharacterFilter(std::function<bool(QChar)> accepts) {
    filter_->accepts = std::move(accepts);
}

int EditBox::roomFor(qsizetype textLength) const {
    return limit_ > 0 ? std::max(limit_, int(textLength)) : kNoLimit;
}

// A text set from code may be longer than the limit; once the user shortens it, typing may
// not make it grow back past the limit.
void EditBox::shrinkRoomToText() {
    const int room = roomFor(text().size());
    if (room < maxLength()) {
        const int cursor = cursorPosition();
        setMaxLength(room);
        setCursorPosition(cursor);
    }
}

void EditBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::OtherFocusReason) {
        selectAll();
    }
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        emit focusEntered();
    }
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    emit keyDown(event->key());
    // Alt+letter belongs to the buttons' mnemonics; without a taker it must not type.
    if (event->modifiers() & Qt::AltModifier) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
    // The window's buttons had their turn before the box (ButtonKeyRouter). Passed on to the
    // parent, Enter could press a default button that the key-down handler has just restored.
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            event->accept();
            break;
        default:
            break;
    }
}

void EditBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    leftDown_ = event->button() == Qt::LeftButton;
}

void EditBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    leftDown_ = event->button() == Qt::LeftButton;
}

void EditBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    const bool wasDown = std::exchange(leftDown_, false);
    if (wasDown && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

}  // namespace ardvane
