#include "window/clamp_edit_value.h"

#include <QChar>
#include <QString>

#include "store/number_text.h"
#include "window/toolkit/edit_box.h"

namespace ardvane {

namespace {

constexpr QChar kBackspace(8);

bool EndsInBackspaceAndOne(const QString& text) {
    return text.size() >= 2 && text[text.size() - 2] == kBackspace;
}

std::int32_t Clamped(std::int32_t value, std::int32_t minimum, std::int32_t maximum) {
    if (value > maximum)
        value = maximum;
    if (value < minimum)
        value = minimum;  // the minimum wins where it lies above the maximum
    return value;
}

QString PlainText(std::int32_t value) {
    return value == 0 ? QString() : QString::fromStdString(DecimalText(value));
}

// A start of -1 removes the selection and leaves the caret where it is.
void SetSelectionStart(EditBox* box, int start) {
    if (start < 0) {
        box->deselect();
    } else {
        box->setCursorPosition(start);
    }
}

void SetSelectionLength(EditBox* box, int length) {
    const int start = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
    box->setSelection(start, length);
}

}  // namespace

void ClampEditValue(EditBox* box, std::int32_t minimum, std::int32_t maximum, bool active) {
    const QString text = box->text();
    if (active && EndsInBackspaceAndOne(text))
        return;

    std::int32_t value = NumberTextValue(text.toStdString());
    if (active)
        value = Clamped(value, minimum, maximum);
    const QString plain = PlainText(value);

    if (active && box->hasFocus()) {
        if (value == minimum) {
            SetSelectionStart(box, int(plain.size()) - 1);
            SetSelectionLength(box, 1);
        }
        if (value == maximum)
            box->selectAll();
    }
    // Setting the text the box already holds must leave its selection alone; a differing
    // text runs this routine once more, nested, through the box's change event.
    if (box->text() != plain)
        box->setTextFromCode(plain);
}

}  // namespace ardvane
