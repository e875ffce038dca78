// The main window as laid out: places, parents, texts, hints, looks, and a picture of it.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include "form1_fixture.h"
#include "tests/support/colour_contrast.h"
#include "uneven_gaps.h"
#include "window/toolkit/edit_box.h"

using ardvane::EditBox;
namespace form1 = ardvane::form1;
using namespace Qt::StringLiterals;
using ardvane::testing::ContrastRatio;
using fixture::Harness;

namespace {

// Every control's layout name as the original layout spells it: the names that the table in
// form1.h has to keep.
const QStringList kControls{
    u"Label4"_s,    u"Panel1"_s,    u"Image1"_s,    u"Image2"_s,  u"Image3"_s,    u"Bevel1"_s,
    u"Bevel2"_s,    u"Bevel3"_s,    u"Label1"_s,    u"Label2"_s,  u"Label3"_s,    u"TrackBar1"_s,
    u"TrackBar2"_s, u"TrackBar3"_s, u"Edit2"_s,     u"Edit3"_s,   u"Edit4"_s,     u"GroupBox1"_s,
    u"Edit1"_s,     u"BitBtn1"_s,   u"BitBtn2"_s,   u"BitBtn3"_s, u"GroupBox2"_s, u"Bevel4"_s,
    u"Label5"_s,    u"Label6"_s,    u"ComboBox1"_s, u"Button1"_s};

// Labels that show a value or a file name: a screen reader reads their text.
const QStringList kValueLabels{u"Label1"_s, u"Label2"_s, u"Label3"_s, u"Label5"_s};

// Looks the control up by object name with findChild, which searches the whole tree under the
// form, so a control nested in a panel or group is found too; it gives null when no child has that
// name.
QWidget* Control(const Harness& h, const QString& name) {
    return h.form->findChild<QWidget*>(name);
}

// Turns a QColor into the red, green and blue triple that ContrastRatio takes, each 0 to 255; the
// alpha channel is dropped.
ardvane::testing::Rgb RgbOf(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

}  // namespace

// Each slot builds and starts its own Harness, so no window state carries over between slots; the
// application palette is the one shared thing, and readableUnderADesktopPalette puts it back when
// it ends.
class Form1Layout : public QObject {
    Q_OBJECT

  private slots:
    // The size, the minimum and the maximum are all equal, so the window cannot be resized; the
    // title bar keeps minimize, close and the system menu but has no maximize button.
    void window() {
        Harness h;
        QVERIFY(h.Start());
        QCOMPARE(h.form->objectName(), u"Form1"_s);
        QCOMPARE(h.form->size(), QSize(403, 439));
        QCOMPARE(h.form->minimumSize(), QSize(403, 439));
        QCOMPARE(h.form->maximumSize(), QSize(403, 439));
        const Qt::WindowFlags flags = h.form->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!h.form->windowIcon().isNull());
        // Centred with the frame the platform gave it once shown.
        QVERIFY2(IsCentred(*h.form),
                 qPrintable(u"%1,%2"_s.arg(UnevenGaps(*h.form).x()).arg(UnevenGaps(*h.form).y())));
        // The font is checked on the form itself, which its children inherit unless they set their
        // own, as the value labels do with bold in looks().
        QCOMPARE(h.form->font().pixelSize(), 13);
        QCOMPARE(h.form->font().family(), u"DejaVu Sans"_s);
    }

    // Each row gives a control's name, the object name of its direct parent and its geometry in
    // that parent's coordinates; the name is also the row tag, so a failure reports the control by
    // name.
    void places_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place");
        const struct {
            const char* name;
            const char* parent;
            QRect place;
        } rows[] = {
            {form1::kTitle, form1::kWindow, {70, 6, 265, 19}},
            {form1::kValuePanel, form1::kWindow, {6, 192, 391, 202}},
            {form1::kGoldRow.Picture, form1::kValuePanel, {12, 6, 56, 56}},
            {form1::kLumberRow.Picture, form1::kValuePanel, {12, 72, 56, 56}},
            {form1::kOilRow.Picture, form1::kValuePanel, {12, 138, 56, 56}},
            {form1::kGoldRow.Frame, form1::kValuePanel, {294, 18, 85, 31}},
            {form1::kLumberRow.Frame, form1::kValuePanel, {294, 84, 85, 31}},
            {form1::kOilRow.Frame, form1::kValuePanel, {294, 150, 85, 31}},
            {form1::kGoldRow.Label, form1::kValuePanel, {300, 24, 73, 19}},
            {form1::kLumberRow.Label, form1::kValuePanel, {301, 90, 72, 19}},
            {form1::kOilRow.Label, form1::kValuePanel, {301, 156, 72, 19}},
            {form1::kGoldRow.Slider, form1::kValuePanel, {78, 18, 211, 31}},
            {form1::kLumberRow.Slider, form1::kValuePanel, {78, 84, 211, 31}},
            {form1::kOilRow.Slider, form1::kValuePanel, {78, 150, 211, 31}},
            {form1::kGoldRow.Box, form1::kValuePanel, {300, 22, 73, 24}},
            {form1::kLumberRow.Box, form1::kValuePanel, {300, 88, 73, 24}},
            {form1::kOilRow.Box, form1::kValuePanel, {300, 154, 73, 24}},
            {form1::kRenameGroup, form1::kWindow, {6, 132, 391, 55}},
            {form1::kNameBox, form1::kRenameGroup, {12, 24, 367, 24}},
            {form1::kSaveButton, form1::kWindow, {144, 402, 115, 31}},
            {form1::kExitButton, form1::kWindow, {282, 402, 115, 31}},
            {form1::kOpenButton, form1::kWindow, {6, 402, 115, 31}},
            {form1::kScenarioGroup, form1::kWindow, {6, 36, 391, 91}},
            {form1::kFileNameFrame, form1::kScenarioGroup, {78, 54, 301, 31}},
            {form1::kFileName, form1::kScenarioGroup, {84, 60, 289, 20}},
            {form1::kScenarioList, form1::kScenarioGroup, {12, 24, 367, 24}},
            {form1::kInfoButton, form1::kWindow, {6, 6, 55, 25}},
        };
        // The table keeps names as const char*, so they are widened with fromLatin1 both for the
        // tag and for the QString column.
        for (const auto& row : rows) {
            QTest::newRow(row.name)
                << QString::fromLatin1(row.name) << QString::fromLatin1(row.parent) << row.place;
        }
    }

    // Only the direct parent is compared, so moving a control into another panel or group breaks
    // this row even when its place on screen stays the same.
    void places() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        Harness h;
        QVERIFY(h.Start());
        QWidget* control = Control(h, name);
        QVERIFY(control);
        QCOMPARE(control->parentWidget()->objectName(), parent);
        // geometry() is relative to the parent checked above, so for example the gold picture at
        // 12,6 sits 12 and 6 pixels inside the value panel, not inside the window.
        QCOMPARE(control->geometry(), place);
    }

    // "Filename:" keeps its place and takes the size of its text, clear of the file name.
    void fileNameCaption() {
        Harness h;
        QVERIFY(h.Start());
        auto* caption = h.Find<QLabel>(form1::kFileNameCaption);
        // The position is fixed and the size follows sizeHint, so a longer caption grows to the
        // right; the next check makes sure it still ends before the file-name frame starts.
        QCOMPARE(caption->pos(), QPoint(12, 60));
        QCOMPARE(caption->size(), caption->sizeHint());
        // QRect::right() is left + width - 1, so this strict test only allows a caption and frame
        // that share no pixel column.
        QVERIFY(caption->geometry().right() <
                h.Find<QFrame>(form1::kFileNameFrame)->geometry().left());
    }

    // A value box lies over its label; the label shows where the box is closed.
    void valueBoxCoversItsLabel() {
        Harness h;
        // One savegame is added and then opened so that the value rows are filled and the label
        // can be clicked.
        h.Add({"ONE.SAV", "One", 1, 2, 3});
        QVERIFY(h.Start());
        h.Open();
        auto* panel = h.Find<QFrame>(form1::kValuePanel);
        // The label's parent is the value panel, so its geometry centre is already in panel
        // coordinates, which is what childAt expects: for the lumber label at 301,90 with size
        // 72x19 this gives 336,99, and that point also lies inside the lumber box at 300,88 with
        // size 73x24.
        const QPoint onLabel = h.Find<QLabel>(form1::kLumberRow.Label)->geometry().center();
        // childAt returns the topmost visible child, so before the click the label must be on top,
        // which means the box is hidden.
        QCOMPARE(panel->childAt(onLabel)->objectName(),
                 QString::fromLatin1(form1::kLumberRow.Label));
        QTest::mouseClick(h.Find<QLabel>(form1::kLumberRow.Label), Qt::LeftButton);
        // After the click the same point hits the box, so the box is shown above the label it
        // covers.
        QCOMPARE(panel->childAt(onLabel)->objectName(), QString::fromLatin1(form1::kLumberRow.Box));
    }

    // An empty hint means the control must have no tooltip, and an empty text is expected for a
    // value box while no savegame is loaded.
    void textsAndHints_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        const struct {
            const char* name;
            QString text;
            QString hint;
        } rows[] = {
            {form1::kTitle, u"Ardvane - a savegame editor"_s, {}},
            {form1::kRenameGroup, u"Rename Scenario:"_s, {}},
            {form1::kScenarioGroup, u"Select Scenario"_s, {}},
            {form1::kFileNameCaption, u"Filename:"_s, {}},
            {form1::kSaveButton, u"&Save"_s, u"Save all changes"_s},
            {form1::kExitButton, u"E&xit"_s, u"Exit the Editor"_s},
            {form1::kOpenButton, u"&Open"_s, u"Select a folder with the SaveGames..."_s},
            {form1::kInfoButton, u"&Info"_s, {}},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.text << row.hint;
        }
        // The value boxes come from kValueRows, so every row of that table gets the same accept
        // hint and an empty starting text.
        for (const auto& row : form1::kValueRows) {
            QTest::newRow(row.Box) << QString::fromLatin1(row.Box) << QString()
                                   << u"click again or press enter to accept..."_s;
        }
    }

    // Each matching cast overwrites shown, and the group box is read through its title; a control
    // that matches none of these types leaves shown empty, so it can only pass a row whose
    // expected text is empty.
    void textsAndHints() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        Harness h;
        QVERIFY(h.Start());
        QWidget* control = Control(h, name);
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            shown = label->text();
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            shown = button->text();
        }
        if (auto* group = qobject_cast<QGroupBox*>(control)) {
            shown = group->title();
        }
        if (auto* box = qobject_cast<EditBox*>(control)) {
            shown = box->text();
        }
        // The text is compared as stored, so the ampersand that marks a mnemonic letter, as in
        // "E&xit", is part of the expected string.
        QCOMPARE(shown, text);
        QCOMPARE(control->toolTip(), hint);
    }

    void buttonPictures() {
        Harness h;
        QVERIFY(h.Start());
        // The icon sides differ by button: Save and Exit use 18 and Open uses 21.
        for (auto [name, side] : {std::pair{form1::kSaveButton, 18},
                                  {form1::kExitButton, 18},
                                  {form1::kOpenButton, 21}}) {
            QVERIFY(!h.Button(name)->icon().isNull());
            QCOMPARE(h.Button(name)->iconSize(), QSize(side, side));
        }
        for (const auto& row : form1::kValueRows) {
            // deviceIndependentSize divides the pixmap's pixel size by its device pixel ratio, so
            // a 112x112 picture at ratio 2 still counts as 56x56.
            QCOMPARE(h.Find<QLabel>(row.Picture)->pixmap().deviceIndependentSize(), QSizeF(56, 56));
        }
    }

    // The value labels must keep an empty accessible name, so a screen reader reads out their
    // text, and they must carry a description; every other listed control needs a non-empty
    // accessible name.
    void accessibility() {
        Harness h;
        QVERIFY(h.Start());
        for (const QString& name : kControls) {
            QWidget* control = Control(h, name);
            if (kValueLabels.contains(name)) {
                QVERIFY2(control->accessibleName().isEmpty(), qPrintable(name));
                QVERIFY2(!control->accessibleDescription().isEmpty(), qPrintable(name));
            } else {
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
            }
        }
    }

    void looks() {
        Harness h;
        QVERIFY(h.Start());
        for (const char* box :
             {form1::kNameBox, form1::kGoldRow.Box, form1::kLumberRow.Box, form1::kOilRow.Box}) {
            // Every edit box is checked in the Base role, the background behind typed text, and
            // the scenario list is checked in the Button role.
            QCOMPARE(h.Find<EditBox>(box)->palette().color(QPalette::Base), QColor(0, 255, 255));
        }
        QCOMPARE(h.Find<QComboBox>(form1::kScenarioList)->palette().color(QPalette::Button),
                 QColor(0, 255, 64));
        for (const QString& name : kControls) {
            // Bold must match membership in kValueLabels exactly: the value labels are bold and no
            // other listed control is.
            QCOMPARE(Control(h, name)->font().bold(), kValueLabels.contains(name));
        }
        // These are bit tests, so other alignment flags, such as vertical ones, may be set as
        // well.
        QVERIFY(h.Find<QLabel>(form1::kFileName)->alignment() & Qt::AlignHCenter);
        QVERIFY(h.Find<QLabel>(form1::kGoldRow.Label)->alignment() & Qt::AlignLeft);
    }

    // Under a desktop palette set by hand, light or dark, the text of the coloured controls
    // reads well on their colours in every state, and the rest of the window follows the
    // desktop. (How the real platform themes draw them is read from the screen by a desktop
    // test.)
    void readableUnderADesktopPalette_data() {
        QTest::addColumn<QPalette>("desktop");
        // The two-colour QPalette constructor takes the button colour and then the window colour
        // and derives the other roles from them; Text, ButtonText and disabled Text are then set
        // by hand.
        QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
        QTest::newRow("dark") << dark;
        // This row takes the application palette as it is when the data is built, which is the
        // palette the slot itself saves and restores.
        QTest::newRow("qt_own") << QApplication::palette();
    }

    void readableUnderADesktopPalette() {
        QFETCH(QPalette, desktop);
        // The palette is saved before it is replaced so that it can be put back at the end for the
        // slots that run later.
        const QPalette before = QApplication::palette();
        QApplication::setPalette(desktop);
        Harness h;
        h.Add({"ONE.SAV", "One", 1, 2, 3});
        QVERIFY(h.Start());
        const struct {
            const char* name;
            QPalette::ColorRole background;
            QColor colour;
        } coloured[] = {
            {form1::kNameBox, QPalette::Base, QColor(0, 255, 255)},
            {form1::kGoldRow.Box, QPalette::Base, QColor(0, 255, 255)},
            {form1::kLumberRow.Box, QPalette::Base, QColor(0, 255, 255)},
            {form1::kOilRow.Box, QPalette::Base, QColor(0, 255, 255)},
            {form1::kScenarioList, QPalette::Button, QColor(0, 255, 64)},
            {form1::kScenarioList, QPalette::Base, QColor(0, 255, 64)},
        };
        // The same controls are checked twice with the same palette, first in the empty state and
        // then after one savegame is opened.
        for (bool loaded : {false, true}) {
            if (loaded) {
                h.Open();
            }
            for (const auto& control : coloured) {
                const QPalette colours = h.Find<QWidget>(control.name)->palette();
                // In every colour group the background must still be the fixed colour, and Text,
                // ButtonText and WindowText must each reach the readable contrast against it,
                // whichever of them a style uses to draw.
                for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                    const QColor background = colours.color(group, control.background);
                    QCOMPARE(background, control.colour);
                    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
                        const double contrast =
                            ContrastRatio(RgbOf(colours.color(group, role)), RgbOf(background));
                        QVERIFY2(contrast >= ardvane::testing::kReadableContrast,
                                 qPrintable(u"%1, group %2, role %3: contrast %4"_s
                                                .arg(QLatin1StringView(control.name))
                                                .arg(group)
                                                .arg(role)
                                                .arg(contrast)));
                    }
                }
            }
        }
        // Controls without their own colours follow the desktop: the title's WindowText must be
        // the one in the palette set for this row.
        QCOMPARE(h.Find<QLabel>(form1::kTitle)->palette().color(QPalette::WindowText),
                 desktop.color(QPalette::WindowText));
        // The picture is named after the data tag, for example form1_dark.png, next to the test
        // binary.
        QVERIFY(h.form->grab().save(QCoreApplication::applicationDirPath() + u"/form1_"_s +
                                    QLatin1StringView(QTest::currentDataTag()) + u".png"_s));
        QApplication::setPalette(before);
    }

    void scenarioListItems() {
        Harness h;
        h.Add({"ONE.SAV", "One", 1, 2, 3});
        h.Add({"TWO.SAV", "Two", 1, 2, 3});
        QVERIFY(h.Start());
        h.Open();
        auto* list = h.Find<QComboBox>(form1::kScenarioList);
        // Two savegames are opened so the list has a second row, and that row must be 16 pixels
        // high.
        QCOMPARE(list->view()->sizeHintForRow(1), 16);
        QVERIFY(!list->isEditable());
    }

    void slidersAndBoxes() {
        Harness h;
        QVERIFY(h.Start());
        for (const auto& row : form1::kValueRows) {
            auto* slider = h.Find<QSlider>(row.Slider);
            QCOMPARE(slider->orientation(), Qt::Horizontal);
            QCOMPARE(slider->minimum(), 0);
            // A range of 0 to 51 with steps of 1 gives 52 positions, with a tick below the groove
            // at each one.
            QCOMPARE(slider->maximum(), 51);
            QCOMPARE(slider->singleStep(), 1);
            QCOMPARE(slider->pageStep(), 1);
            QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
            QCOMPARE(slider->tickInterval(), 1);
        }
        for (const auto& row : form1::kValueRows) {
            // The three value boxes accept at most five typed characters, while the name box has a
            // limit of 0.
            QCOMPARE(h.Find<EditBox>(row.Box)->typingLimit(), 5);
        }
        QCOMPARE(h.Find<EditBox>(form1::kNameBox)->typingLimit(), 0);
    }

    // Pictures of both states beside the test binary, to look at.
    void picture() {
        Harness h;
        // The savegames have longer names and larger values than the other tests use, so the saved
        // pictures show a filled window.
        h.Add({"CAMPAIGN.SAV", "Orc campaign 3", 2500, 1200, 800});
        h.Add({"DEFEND.SAV", "Defend the harbour", 40000, 25000, 12000});
        h.Add({"LAST.SAV", "Tides of darkness 12", 65535, 9000, 1000});
        QVERIFY(h.Start());
        const QString folder = QCoreApplication::applicationDirPath();
        const QPixmap empty = h.form->grab();
        QVERIFY(empty.save(folder + u"/form1_empty.png"_s));
        h.Open();
        // Clicking the lumber label opens its value box, so the loaded picture shows one open box.
        QTest::mouseClick(h.Find<QLabel>(form1::kLumberRow.Label), Qt::LeftButton);
        const QPixmap loaded = h.form->grab();
        QVERIFY(loaded.save(folder + u"/form1_loaded.png"_s));
        // The grab is measured in device-independent pixels, so it must equal the fixed window
        // size on any screen scale.
        QCOMPARE(loaded.deviceIndependentSize(), QSizeF(403, 439));
    }
};

ARDVANE_WINDOW_TEST_MAIN(Form1Layout)
#include "tst_form1_layout.moc"
