/*
 * Builds the main window: the constructor fixes its size, font, title and icon, creates the
 * controls, wraps the scenario list and name box for the store, wires the handlers, then sets Tab
 * order, key routing and its place on screen. Controls are placed with the object names from
 * form1, the ones tests look them up by. The value rows are built by ValueRow from setups holding
 * the pictures the services supply.
 */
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
#include "window/toolkit/edit_box.h"
#include "window/toolkit/notifying_slider.h"
#include "window/toolkit/screen_centring.h"

using namespace Qt::StringLiterals;

namespace ardvane {

namespace {

// The layout's numbers are logical pixels; the client area is fixed at this size.
constexpr int kClientWidth = 403;
constexpr int kClientHeight = 439;
// Set in pixels, so the text matches the layout's logical-pixel numbers.
constexpr int kFontPixelSize = 13;
// The height FixedHeightItems gives every scenario item.
constexpr int kScenarioItemHeight = 16;

// Every item of the scenario list has the same height, so a list of thousands opens quickly.
class FixedHeightItems : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Keeps the width the base delegate computes and replaces only the height.
        return {QStyledItemDelegate::sizeHint(option, index).width(), kScenarioItemHeight};
    }
};

QPushButton* PlaceButton(QWidget* parent, const char* name, QRect geometry, const QString& text,
                         const QString& accessibleName, const QString& hint = {}) {
    auto* button = Place<QPushButton>(parent, name, geometry);
    button->setText(text);
    button->setAccessibleName(accessibleName);
    // An empty hint, the default, leaves the button without a tooltip.
    button->setToolTip(hint);
    return button;
}

// A frame around controls that takes no focus of its own: Tab runs through its controls.
template <typename Container>
Container* PlaceContainer(QWidget* parent, const char* name, QRect geometry,
                          const QString& accessibleName) {
    auto* container = Place<Container>(parent, name, geometry);
    container->setFocusPolicy(Qt::NoFocus);
    container->setAccessibleName(accessibleName);
    return container;
}

QFont WindowFont() {
    // The style hint lets Qt choose another sans-serif face when DejaVu Sans is absent.
    QFont font(u"DejaVu Sans"_s);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontPixelSize);
    return font;
}

}  // namespace

TForm1::TForm1(FormServices services, QWidget* parent)
    : QWidget(parent),
      services_(std::move(services)),
      folderSearch_(new SaveGameFolderSearch(services_.findSaveGameFolders, this)),
      pruning_(services_.store.pruneBackupSets) {
    setObjectName(QString::fromLatin1(form1::kWindow));
    // CustomizeWindowHint drops the default decorations, so only the listed ones remain: no
    // maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setFont(WindowFont());
    setWindowTitle(ApplicationTitle() + u" v"_s);
    setWindowIcon(ProgramIcon());
    setAccessibleName(ApplicationTitle());
    CreateControls();
    // Holds references to ComboBox1 and Edit1, so it must come after CreateControls.
    scenarioList_ = std::make_unique<ComboScenarioList>(*ComboBox1, *Edit1);
    ConnectHandlers();
    SetTabOrder();
    SetKeyRouting();
    PlaceOnScreen();
}

// The window is gone from the screen while a removal of old backup sets under way ends.
TForm1::~TForm1() {
    hide();
}

// Created bottom to top, so that a later control covers an earlier one.
void TForm1::CreateControls() {
    // Rectangles are x, y, width and height in logical pixels inside the parent.
    auto* title = Place<QLabel>(this, form1::kTitle, {70, 6, 265, 19});
    title->setText(u"Ardvane - a savegame editor"_s);
    title->setAlignment(Qt::AlignCenter);
    title->setAccessibleName(title->text());
    CreateValuePanel();
    CreateNameBox();
    CreateButtons();
    CreateScenarioBox();
    // Created last of all, so it lies above every other control.
    Button1 = PlaceButton(this, form1::kInfoButton, {6, 6, 55, 25}, u"&Info"_s, u"Info"_s);
}

void TForm1::CreateValuePanel() {
    auto* panel = PlaceContainer<QFrame>(this, form1::kValuePanel, {6, 192, 391, 202}, u"Values"_s);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The pictures are fetched once for all three rows.
    const ResourceImages pictures = services_.resourceImages();
    const ValueRowSetup setups[] = {
        {form1::kGoldRow, u"Gold"_s, 6, 300, 73, QPixmap::fromImage(pictures.gold),
         &SaveGameEntry::Gold},
        {form1::kLumberRow, u"Lumber"_s, 72, 301, 72, QPixmap::fromImage(pictures.lumber),
         &SaveGameEntry::Lumber},
        {form1::kOilRow, u"Oil"_s, 138, 301, 72, QPixmap::fromImage(pictures.oil),
         &SaveGameEntry::Oil},
    };
    // setups and rows_ both hold three rows in the order gold, lumber, oil.
    for (std::size_t k = 0; k < rows_.size(); ++k) {
        rows_[k] = new ValueRow(panel, setups[k], *this);
    }
}

void TForm1::CreateNameBox() {
    auto* group = PlaceContainer<QGroupBox>(this, form1::kRenameGroup, {6, 132, 391, 55},
                                            u"Rename Scenario"_s);
    group->setTitle(u"Rename Scenario:"_s);
    Edit1 = Place<EditBox>(group, form1::kNameBox, {12, 24, 367, 24});
    SetBackground(Edit1, EditBoxColour);
    // Only characters IsCp437QChar accepts are meant to reach the name, so Cp437FromQString has
    // nothing to turn into '?'.
    Edit1->setCharacterFilter(IsCp437QChar);
    Edit1->setEnabled(false);
    Edit1->setAccessibleName(u"Scenario name"_s);
}

void TForm1::CreateButtons() {
    BitBtn1 = PlaceButton(this, form1::kSaveButton, {144, 402, 115, 31}, u"&Save"_s, u"Save"_s,
                          u"Save all changes"_s);
    BitBtn1->setIcon(SaveIcon());
    BitBtn1->setIconSize({18, 18});
    BitBtn1->setEnabled(false);
    BitBtn2 = PlaceButton(this, form1::kExitButton, {282, 402, 115, 31}, u"E&xit"_s, u"Exit"_s,
                          u"Exit the Editor"_s);
    BitBtn2->setIcon(ExitIcon());
    BitBtn2->setIconSize({18, 18});
    BitBtn3 = PlaceButton(this, form1::kOpenButton, {6, 402, 115, 31}, u"&Open"_s, u"Open"_s,
                          u"Select a folder with the SaveGames..."_s);
    BitBtn3->setIcon(OpenIcon());
    BitBtn3->setIconSize({21, 21});
}

void TForm1::CreateScenarioBox() {
    auto* group = PlaceContainer<QGroupBox>(this, form1::kScenarioGroup, {6, 36, 391, 91},
                                            u"Select Scenario"_s);
    group->setTitle(u"Select Scenario"_s);
    auto* frame = Place<QFrame>(group, form1::kFileNameFrame, {78, 54, 301, 31});
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setAccessibleName(u"File name frame"_s);
    Label5 = Place<QLabel>(group, form1::kFileName, {84, 60, 289, 20});
    Label5->setAlignment(Qt::AlignCenter);
    MakeBold(Label5);
    Label5->setAccessibleDescription(u"File name"_s);
    auto* caption = Place<QLabel>(group, form1::kFileNameCaption, {12, 60, 59, 16});
    caption->setText(u"Filename:"_s);
    // Shrinks the caption to its text, so 59 x 16 is only a starting size.
    caption->adjustSize();
    caption->setAccessibleName(caption->text());
    ComboBox1 = Place<QComboBox>(group, form1::kScenarioList, {12, 24, 367, 24});
    // The delegate's parent is ComboBox1, which deletes it.
    ComboBox1->setItemDelegate(new FixedHeightItems(ComboBox1));
    // Uniform sizes let the view take one item's height for all, which holds because the delegate
    // gives every item the same height; the cast skips a view that is not a QListView.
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
    // activated fires only on the user's choice, not when code sets the current index, so
    // RenameSelectedScenario and AppendItem do not re-enter ComboBox1Change.
    connect(ComboBox1, &QComboBox::activated, this, &TForm1::ComboBox1Change);
    // textChanged also fires when code sets the text; RenameSelectedScenario marks an entry only
    // when the text differs from its item.
    connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(Edit1, &EditBox::focusEntered, this, &TForm1::Edit1Enter);
}

// Tab runs through the controls in this cycle.
void TForm1::SetTabOrder() {
    QWidget* const cycle[] = {rows_[0]->slider(),
                              rows_[1]->slider(),
                              rows_[2]->slider(),
                              rows_[0]->box(),
                              rows_[1]->box(),
                              rows_[2]->box(),
                              Edit1,
                              BitBtn1,
                              BitBtn2,
                              BitBtn3,
                              ComboBox1,
                              Button1};
    // Stopping at k + 1 links each control to the next: eleven links for twelve controls.
    for (std::size_t k = 0; k + 1 < std::size(cycle); ++k) {
        setTabOrder(cycle[k], cycle[k + 1]);
    }
}

void TForm1::SetKeyRouting() {
    keyRouter_ = new ButtonKeyRouter(this);
    // Open is the default at first; SetSaveDefault later makes Save the default or removes the
    // default.
    keyRouter_->setDefaultButton(BitBtn3);
    keyRouter_->setCancelButton(BitBtn2);
}

void TForm1::PlaceOnScreen() {
    (new ScreenCentring(this))->centre();
}

}  // namespace ardvane
