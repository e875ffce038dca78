#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "window/application_title.h"
#include "window/cp437.h"
#include "window/form1.h"
#include "window/form1_looks.h"
#include "window/pictures.h"
#include "window/place_control.h"
#include "window/toolkit/button_key_router.h"
#include "window/toolkit/clickable_label.h"
#include "window/toolkit/edit_box.h"
#include "window/toolkit/notifying_slider.h"
#include "window/toolkit/screen_centring.h"

using namespace Qt::StringLiterals;

namespace {

// The layout's numbers are logical pixels; the client area is fixed at this size.
constexpr int kClientWidth = 403;
constexpr int kClientHeight = 439;
constexpr int kFontPixelSize = 13;
constexpr int kScenarioItemHeight = 16;

// Every item of the scenario list has the same height, so a list of thousands opens quickly.
class FixedHeightItems : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kScenarioItemHeight};
    }
};

QPushButton* PlaceButton(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                         const QString& accessibleName, const QString& hint = {}) {
    auto* button = Place<QPushButton>(parent, name, geometry);
    button->setText(text);
    button->setAccessibleName(accessibleName);
    button->setToolTip(hint);
    return button;
}

QFont WindowFont() {
    QFont font(u"DejaVu Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontPixelSize);
    return font;
}

}  // namespace

TForm1::TForm1(FormServices services, QWidget* parent)
    : QWidget(parent), services_(std::move(services)) {
    setObjectName(u"Form1"_s);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(WindowFont());
    setWindowTitle(ApplicationTitle() + u" v"_s);
    setWindowIcon(ProgramIcon());
    setAccessibleName(ApplicationTitle());
    CreateControls();
    scenarioList_ = std::make_unique<ComboScenarioList>(*ComboBox1, *Edit1);
    ConnectHandlers();
    SetTabOrder();
    SetKeyRouting();
    PlaceOnScreen();
}

TForm1::~TForm1() = default;

// Created bottom to top, so that a later control covers an earlier one.
void TForm1::CreateControls() {
    Label4 = Place<QLabel>(this, u"Label4"_s, {70, 6, 265, 19});
    Label4->setText(u"Ardvane - a savegame editor"_s);
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setAccessibleName(Label4->text());
    CreateValuePanel();
    CreateNameBox();
    CreateButtons();
    CreateScenarioBox();
    Button1 = PlaceButton(this, u"Button1"_s, {6, 6, 55, 25}, u"&Info"_s, u"Info"_s);
}

void TForm1::CreateValuePanel() {
    Panel1 = Place<QFrame>(this, u"Panel1"_s, {6, 192, 391, 202});
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAccessibleName(u"Values"_s);
    const ValueRowSetup setups[] = {
        {1, u"Gold"_s, 6, 300, 73, GoldPicture(), &ardvane::SaveGameEntry::Gold},
        {2, u"Lumber"_s, 72, 301, 72, LumberPicture(), &ardvane::SaveGameEntry::Lumber},
        {3, u"Oil"_s, 138, 301, 72, OilPicture(), &ardvane::SaveGameEntry::Oil},
    };
    for (int k = 0; k < 3; ++k)
        rows_[k] = new ValueRow(Panel1, setups[k], *this);
    Image1 = rows_[0]->picture();
    Image2 = rows_[1]->picture();
    Image3 = rows_[2]->picture();
    Bevel1 = rows_[0]->bevel();
    Bevel2 = rows_[1]->bevel();
    Bevel3 = rows_[2]->bevel();
    Label1 = rows_[0]->label();
    Label2 = rows_[1]->label();
    Label3 = rows_[2]->label();
    TrackBar1 = rows_[0]->slider();
    TrackBar2 = rows_[1]->slider();
    TrackBar3 = rows_[2]->slider();
    Edit2 = rows_[0]->box();
    Edit3 = rows_[1]->box();
    Edit4 = rows_[2]->box();
}

void TForm1::CreateNameBox() {
    GroupBox1 = Place<QGroupBox>(this, u"GroupBox1"_s, {6, 132, 391, 55});
    GroupBox1->setTitle(u"Rename Scenario:"_s);
    GroupBox1->setAccessibleName(u"Rename Scenario"_s);
    Edit1 = Place<EditBox>(GroupBox1, u"Edit1"_s, {12, 24, 367, 24});
    SetBackground(Edit1, EditBoxColour);
    Edit1->setCharacterFilter(IsCp437Character);
    Edit1->setEnabled(false);
    Edit1->setAccessibleName(u"Scenario name"_s);
}

void TForm1::CreateButtons() {
    BitBtn1 = PlaceButton(this, u"BitBtn1"_s, {144, 402, 115, 31}, u"&Save"_s, u"Save"_s,
                          u"Save all changes"_s);
    BitBtn1->setIcon(SaveIcon());
    BitBtn1->setIconSize({18, 18});
    BitBtn1->setEnabled(false);
    BitBtn2 = PlaceButton(this, u"BitBtn2"_s, {282, 402, 115, 31}, u"E&xit"_s, u"Exit"_s,
                          u"Exit the Editor"_s);
    BitBtn2->setIcon(ExitIcon());
    BitBtn2->setIconSize({18, 18});
    BitBtn3 = PlaceButton(this, u"BitBtn3"_s, {6, 402, 115, 31}, u"&Open"_s, u"Open"_s,
                          u"Select a folder with the SaveGames..."_s);
    BitBtn3->setIcon(OpenIcon());
    BitBtn3->setIconSize({21, 21});
}

void TForm1::CreateScenarioBox() {
    GroupBox2 = Place<QGroupBox>(this, u"GroupBox2"_s, {6, 36, 391, 91});
    GroupBox2->setTitle(u"Select Scenario"_s);
    GroupBox2->setAccessibleName(u"Select Scenario"_s);
    Bevel4 = Place<QFrame>(GroupBox2, u"Bevel4"_s, {78, 54, 301, 31});
    Bevel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel4->setAccessibleName(u"File name frame"_s);
    Label5 = Place<QLabel>(GroupBox2, u"Label5"_s, {84, 60, 289, 20});
    Label5->setAlignment(Qt::AlignCenter);
    MakeBold(Label5);
    Label5->setAccessibleDescription(u"File name"_s);
    Label6 = Place<QLabel>(GroupBox2, u"Label6"_s, {12, 60, 59, 16});
    Label6->setText(u"Filename:"_s);
    Label6->adjustSize();
    Label6->setAccessibleName(Label6->text());
    ComboBox1 = Place<QComboBox>(GroupBox2, u"ComboBox1"_s, {12, 24, 367, 24});
    ComboBox1->setItemDelegate(new FixedHeightItems(ComboBox1));
    if (auto* items = qobject_cast<QListView*>(ComboBox1->view())) {
        items->setUniformItemSizes(true);
    }
    SetBackground(ComboBox1, ScenarioListColour);
    ComboBox1->setEnabled(false);
    ComboBox1->setAccessibleName(u"Scenario"_s);
}

void TForm1::ConnectHandlers() {
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(Edit1, &EditBox::focusEntered, this, &TForm1::Edit1Enter);
}

// The containers hold no focus of their own; Tab runs through their controls in this cycle.
void TForm1::SetTabOrder() {
    for (QWidget* container : std::initializer_list<QWidget*>{Panel1, GroupBox1, GroupBox2}) {
        container->setFocusPolicy(Qt::NoFocus);
    }
    QWidget* const cycle[] = {TrackBar1, TrackBar2, TrackBar3, Edit2,   Edit3,     Edit4,
                              Edit1,     BitBtn1,   BitBtn2,   BitBtn3, ComboBox1, Button1};
    for (std::size_t k = 0; k + 1 < std::size(cycle); ++k)
        setTabOrder(cycle[k], cycle[k + 1]);
}

void TForm1::SetKeyRouting() {
    keyRouter_ = new ButtonKeyRouter(this);
    keyRouter_->setDefaultButton(BitBtn3);
    keyRouter_->setCancelButton(BitBtn2);
}

void TForm1::PlaceOnScreen() {
    (new ScreenCentring(this))->centre();
}
