#include "window/value_row.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include "store/guard_errors.h"
#include "store/number_text.h"
#include "window/clamp_edit_value.h"
#include "window/form1_looks.h"
#include "window/place_control.h"
#include "window/toolkit/clickable_label.h"
#include "window/toolkit/edit_box.h"
#include "window/toolkit/notifying_slider.h"

using namespace Qt::StringLiterals;

namespace ardvane {

namespace {

const QString kLabelHint = u"click here to change..."_s;
const QString kBoxHint = u"click again or press enter to accept..."_s;
constexpr int kMaximumValue = 65535;
constexpr int kValueBoxLength = 5;

}  // namespace

ValueRow::ValueRow(QWidget* panel, const ValueRowSetup& setup, ValueRowHost& host)
    : QObject(panel), host_(host), value_(setup.value) {
    CreateControls(panel, setup);
    ConnectHandlers();
}

// Created bottom to top: the frame lies under the label, the box over both.
void ValueRow::CreateControls(QWidget* panel, const ValueRowSetup& setup) {
    const int top = setup.top;
    auto* picture = Place<QLabel>(panel, setup.names.Picture, {12, top, 56, 56});
    picture->setPixmap(setup.picture);
    picture->setAccessibleName(setup.what + u" picture"_s);

    auto* frame = Place<QFrame>(panel, setup.names.Frame, {294, top + 12, 85, 31});
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setAccessibleName(setup.what + u" frame"_s);

    label_ = Place<ClickableLabel>(panel, setup.names.Label,
                                   {setup.labelLeft, top + 18, setup.labelWidth, 19});
    label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    MakeBold(label_);
    label_->setAccessibleDescription(setup.what);

    slider_ = Place<NotifyingSlider>(panel, setup.names.Slider, {78, top + 12, 211, 31});
    slider_->setEnabled(false);
    slider_->setAmountPerPosition(kValueStep);
    slider_->setAccessibleName(setup.what);

    box_ = Place<EditBox>(panel, setup.names.Box, {300, top + 16, 73, 24});
    box_->setTypingLimit(kValueBoxLength);
    SetBackground(box_, EditBoxColour);
    box_->setToolTip(kBoxHint);
    box_->setAccessibleName(setup.what + u" value"_s);
    box_->hide();
}

void ValueRow::ConnectHandlers() {
    connect(slider_, &NotifyingSlider::userNotified, this, &ValueRow::SliderChange);
    connect(label_, &ClickableLabel::clicked, this, &ValueRow::LabelClick);
    connect(box_, &QLineEdit::textChanged, this, &ValueRow::BoxChange);
    connect(box_, &EditBox::keyDown, this, &ValueRow::BoxKeyDown);
    connect(box_, &EditBox::clicked, this, &ValueRow::BoxClick);
}

void ValueRow::ShowLoaded(const SaveGameEntry& entry) {
    slider_->setEnabled(true);
    ShowEntry(entry);
    label_->setToolTip(kLabelHint);
}

void ValueRow::ShowEntry(const SaveGameEntry& entry) {
    ShowValue(entry.*value_);
}

void ValueRow::ShowValue(int value) {
    slider_->setValue(value / kValueStep);
    ShowAmount(QString::number(value), value);
}

// The label shows the amount; a screen reader hears it from the slider.
void ValueRow::ShowAmount(const QString& text, int value) {
    label_->setText(text);
    slider_->setAmount(value);
}

void ValueRow::Reset() {
    box_->setTextFromCode(QString());
    HideBox();
    slider_->setValue(0);
    slider_->setEnabled(false);
    slider_->setAmount(0);
    label_->clear();
    label_->setToolTip(QString());
}

// A closing box hands its focus to nobody: Qt would pass it on to the next control in the
// tab order, and the name box's focus handler would then close the other open boxes.
void ValueRow::HideBox() {
    if (box_->window()->focusWidget() == box_) {
        box_->clearFocus();
    }
    box_->hide();
}

// Every notification stores the slider's value, also one that left the position unchanged.
void ValueRow::SliderChange() {
    host_.HideValueEditors();
    const int value = slider_->position() * kValueStep;
    ShowAmount(QString::number(value), value);
    StoreValue(value);
}

void ValueRow::LabelClick() {
    if (host_.SaveGameCount() <= 0) {
        return;
    }
    host_.SetSaveDefault(false);
    box_->show();
    box_->setTextFromCode(label_->text());
    box_->setFocus();
}

void ValueRow::BoxChange() {
    ClampEditValue(box_, 0, kMaximumValue, true);
}

// Enter with any modifier accepts; the window's buttons take a plain Enter first whenever a
// default button is set.
void ValueRow::BoxKeyDown(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Accept();
    }
}

void ValueRow::BoxClick() {
    Accept();
}

// An empty box closes without storing anything.
void ValueRow::Accept() {
    const QString text = box_->text();
    if (!text.isEmpty()) {
        const int value = NumberTextValue(text.toStdString());
        ShowAmount(text, value);
        slider_->setValue(value / kValueStep);
        StoreValue(value);
    }
    HideBox();
    host_.SetSaveDefault(true);
}

void ValueRow::StoreValue(int value) {
    SaveGameEntry& entry = host_.SelectedEntry();
    if (value < 0 || value > kMaximumValue) {
        throw RangeError();
    }
    entry.*value_ = static_cast<std::uint16_t>(value);
    host_.MarkChanged(entry);
}

}  // namespace ardvane
