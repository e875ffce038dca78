// Editing the selected savegame: sliders, value boxes, the name box and the scenario list.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "form1_fixture.h"
#include "tests/support/typed_characters.h"
#include "window/cp437.h"
#include "window/toolkit/edit_box.h"

using ardvane::Answer;
using ardvane::EditBox;
using ardvane::QStringFromCp437;
using ardvane::testing::TypeCharacters;
namespace form1 = ardvane::form1;
using namespace Qt::StringLiterals;
using fixture::Harness;

namespace {

// The report text that the guard test expects each time a value is stored while no scenario is
// selected.
const QString kRangeError = u"Bereichsüberschreitung"_s;

// Opens one savegame (and more behind it when asked) with this gold, lumber and oil.
void OpenWith(Harness& h, std::uint16_t gold, std::uint16_t lumber = 5, std::uint16_t oil = 6) {
    // OLDER.SAV is added first, but the tests find GAME.SAV at list index 0 and as Entry(1), and
    // OLDER.SAV at index 1 and as Entry(2).
    h.Add({"OLDER.SAV", "Older", 11, 22, 33});
    h.Add({"GAME.SAV", "Game", gold, lumber, oil});
    // Start must succeed before Open, because Open picks the folder that the scenario list is read
    // from.
    QVERIFY(h.Start());
    h.Open();
}

// These three finders return the gold row's label, value box and slider, which every test reaches
// through the form1 row names.
QLabel* GoldLabel(const Harness& h) {
    return h.Find<QLabel>(form1::kGoldRow.Label);
}
EditBox* GoldBox(const Harness& h) {
    return h.Find<EditBox>(form1::kGoldRow.Box);
}
QSlider* GoldSlider(const Harness& h) {
    return h.Find<QSlider>(form1::kGoldRow.Slider);
}

void OpenGoldBox(Harness& h) {
    QTest::mouseClick(GoldLabel(h), Qt::LeftButton);
}

// Fills a slider style option from the slider's current state, so the style reports the handle
// rectangle where the handle is actually drawn. Its centre lets a press and release land on the
// handle without moving it.
QPoint HandleCentre(QSlider* slider) {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

}  // namespace

// Drives the gold, lumber, oil and name controls of the open window through the harness. Each test
// then checks both the widgets and the stored entries and their Changed flags.
class Form1Editing : public QObject {
    Q_OBJECT

  private slots:
    // The slider position is gold divided by 1285, rounded down. For example 1284 gives 0, 2569
    // gives 1, 65534 gives 50 and 65535 gives exactly 51, the top of the scale.
    void valueShownOnTheSliderScale_data() {
        QTest::addColumn<int>("gold");
        QTest::addColumn<int>("position");
        for (auto [gold, position] : {std::pair{0, 0},
                                      {1284, 0},
                                      {1285, 1},
                                      {2569, 1},
                                      {2570, 2},
                                      {65534, 50},
                                      {65535, 51}}) {
            QTest::addRow("%d", gold) << gold << position;
        }
    }

    void valueShownOnTheSliderScale() {
        QFETCH(int, gold);
        QFETCH(int, position);
        Harness h;
        OpenWith(h, std::uint16_t(gold));
        QCOMPARE(GoldSlider(h)->value(), position);
        // The label keeps the exact stored amount. It does not show the amount that the slider
        // position stands for.
        QCOMPARE(GoldLabel(h)->text(), QString::number(gold));
    }

    void sliderStep_data() {
        QTest::addColumn<int>("gold");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("position");
        QTest::newRow("right") << 0 << int(Qt::Key_Right) << 1;
        // PageUp moves from position 1 to 2, so one page is a single step of 1285.
        QTest::newRow("pageUp") << 1285 << int(Qt::Key_PageUp) << 2;
        QTest::newRow("end") << 0 << int(Qt::Key_End) << 51;
        QTest::newRow("home") << 65535 << int(Qt::Key_Home) << 0;
        // A notification that leaves the slider where it was still stores its value.
        QTest::newRow("leftAtZero") << 1000 << int(Qt::Key_Left) << 0;
        // At 51 a Right press cannot move the slider, yet it still stores 51 × 1285 = 65535.
        QTest::newRow("rightAtEnd") << 65535 << int(Qt::Key_Right) << 51;
    }

    void sliderStep() {
        QFETCH(int, gold);
        QFETCH(int, key);
        QFETCH(int, position);
        Harness h;
        OpenWith(h, std::uint16_t(gold));
        QTest::keyClick(GoldSlider(h), Qt::Key(key));
        QCOMPARE(GoldSlider(h)->value(), position);
        // Every slider notification stores position × 1285. For example, leftAtZero turns gold
        // 1000 into 0 and pageUp stores 2570.
        QCOMPARE(GoldLabel(h)->text(), QString::number(position * 1285));
        QCOMPARE(int(h.Entry(1).Gold), position * 1285);
        QVERIFY(h.Entry(1).Changed);
        // Only the entry shown in the window is marked; the other savegame stays untouched.
        QVERIFY(!h.Entry(2).Changed);
        QVERIFY(h.ValuesChanged());
        // Lumber keeps the default of 5 from OpenWith, which shows that a gold step writes no
        // other field.
        QCOMPARE(h.Entry(1).Lumber, 5);
    }

    // Pressing the handle and letting it go where it was ends a movement: gold 1000 snaps to 0.
    void dragThatEndsWhereItBegan() {
        Harness h;
        OpenWith(h, 1000);
        const QPoint handle = HandleCentre(GoldSlider(h));
        // Pressing and releasing on the same point still ends a movement, so 1000 snaps to the
        // amount for position 0.
        QTest::mousePress(GoldSlider(h), Qt::LeftButton, {}, handle);
        QTest::mouseRelease(GoldSlider(h), Qt::LeftButton, {}, handle);
        QCOMPARE(GoldLabel(h)->text(), u"0"_s);
        QCOMPARE(h.Entry(1).Gold, 0);
        QVERIFY(h.Entry(1).Changed);
    }

    // The window is started but no folder is opened, so a label click has nothing to edit and Open
    // stays the default button.
    void labelClickWithoutFolderDoesNothing() {
        Harness h;
        QVERIFY(h.Start());
        OpenGoldBox(h);
        QVERIFY(!GoldBox(h)->isVisible());
        QVERIFY(h.Button(form1::kOpenButton)->isDefault());
    }

    void labelClickOpensTheBox_data() {
        QTest::addColumn<int>("gold");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1285") << 1285 << u"1285"_s;
        // A stored 0 opens the box empty rather than showing "0".
        QTest::newRow("zeroShowsEmpty") << 0 << QString();
        QTest::newRow("maximum") << 65535 << u"65535"_s;
    }

    void labelClickOpensTheBox() {
        QFETCH(int, gold);
        QFETCH(QString, shown);
        Harness h;
        OpenWith(h, std::uint16_t(gold));
        OpenGoldBox(h);
        QVERIFY(GoldBox(h)->isVisible());
        QVERIFY(GoldBox(h)->hasFocus());
        QCOMPARE(GoldBox(h)->text(), shown);
        // The whole text is selected so that the first keystroke replaces it.
        QCOMPARE(GoldBox(h)->selectedText(), shown);
        // While a box is open neither Save nor Open is the default button, so Enter reaches the
        // box and presses no button.
        QVERIFY(!h.Button(form1::kSaveButton)->isDefault());
        QVERIFY(!h.Button(form1::kOpenButton)->isDefault());
        QVERIFY(!h.ValuesChanged());
    }

    void typing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::newRow("seven") << u"7"_s << u"7"_s << QString();
        // The text reads 7, 70, 700 and 7000, then 70000 exceeds the range, so it is clamped to
        // 65535 and left selected.
        QTest::newRow("aboveMaximum") << u"70000"_s << u"65535"_s << u"65535"_s;
        QTest::newRow("fiveNinesAboveMaximum") << u"99999"_s << u"65535"_s << u"65535"_s;
        QTest::newRow("maximum") << u"65535"_s << u"65535"_s << u"65535"_s;
        // After the clamp to selected 65535, the sixth keystroke '0' replaces the selection, and a
        // lone 0 shows as an empty box.
        QTest::newRow("zeroAfterMaximum") << u"700000"_s << QString() << QString();
        QTest::newRow("zero") << u"0"_s << QString() << QString();
        // A letter clears the box, so the 12 typed before it is lost.
        QTest::newRow("letterEmpties") << u"12a"_s << QString() << QString();
        QTest::newRow("blankEmpties") << u"12 "_s << QString() << QString();
        // Each leading 0 leaves the box empty, so only the 7 remains.
        QTest::newRow("leadingZeros") << u"007"_s << u"7"_s << QString();
        QTest::newRow("minusDropped") << u"-5"_s << u"5"_s << QString();
        // The x clears the 1, and the digits typed after it rebuild the text as 23.
        QTest::newRow("digitsAfterALetter") << u"1x23"_s << u"23"_s << QString();
    }

    // The box keeps a plain number while the user types; Enter stores a non-empty one.
    void typing() {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        Harness h;
        OpenWith(h, 1285);
        OpenGoldBox(h);
        QTest::keyClicks(GoldBox(h), typed);
        QCOMPARE(GoldBox(h)->text(), text);
        QCOMPARE(GoldBox(h)->selectedText(), selected);

        // Enter closes the box and makes Save the default again.
        QTest::keyClick(GoldBox(h), Qt::Key_Return);
        QVERIFY(!GoldBox(h)->isVisible());
        QVERIFY(h.Button(form1::kSaveButton)->isDefault());
        // An empty box stores nothing, so the gold stays at the 1285 that OpenWith set.
        const int gold = text.isEmpty() ? 1285 : text.toInt();
        QCOMPARE(GoldLabel(h)->text(), QString::number(gold));
        QCOMPARE(int(h.Entry(1).Gold), gold);
        // The slider follows the stored amount: 65535 gives 51, 7 gives 0 and 1285 gives 1.
        QCOMPARE(GoldSlider(h)->value(), gold / 1285);
        QCOMPARE(h.Entry(1).Changed, !text.isEmpty());
        QCOMPARE(h.ValuesChanged(), !text.isEmpty());
        // The one dialog shown is the file dialog from Open, so Enter in the box pressed no
        // button.
        QVERIFY(h.dialogs.shown.size() == 1);  // only the file dialog: Enter pressed no button
    }

    // Pasted text bypasses the keystroke filter; Enter then stores whatever number it yields.
    void pasting_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("gold");
        // A backspace before the last character leaves the text alone.
        QTest::newRow("backspaceRule") << u"1\b2"_s << u"1\b2"_s << u"1\b2"_s << 0;
        // A leading $ marks hexadecimal, so $1F is 1 × 16 + 15 = 31.
        QTest::newRow("hexadecimal") << u"$1F"_s << u"31"_s << u"31"_s << 31;
        QTest::newRow("leadingBlanksAndPlus") << u" +42"_s << u"42"_s << u"42"_s << 42;
    }

    void pasting() {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(QString, label);
        QFETCH(int, gold);
        Harness h;
        OpenWith(h, 1285);
        OpenGoldBox(h);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(GoldBox(h), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(GoldBox(h)->text(), text);
        QTest::keyClick(GoldBox(h), Qt::Key_Return);
        QCOMPARE(GoldLabel(h)->text(), label);
        // Even the backspace row, which stores 0, marks the entry as changed.
        QCOMPARE(int(h.Entry(1).Gold), gold);
        QVERIFY(h.Entry(1).Changed);
    }

    void acceptingTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypadEnter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("shiftEnter") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("controlEnter") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        // A key of 0 stands for a mouse click inside the box instead of a key press.
        QTest::newRow("click") << 0 << 0;
    }

    void acceptingTheBox() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Harness h;
        OpenWith(h, 1285);
        OpenGoldBox(h);
        // The value 1284 is one below a full step, so the slider must land on 1284 / 1285 = 0.
        QTest::keyClicks(GoldBox(h), u"1284"_s);
        if (key == 0) {
            QTest::mouseClick(GoldBox(h), Qt::LeftButton);
        } else {
            QTest::keyClick(GoldBox(h), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QVERIFY(!GoldBox(h)->isVisible());
        QCOMPARE(GoldLabel(h)->text(), u"1284"_s);
        QCOMPARE(h.Entry(1).Gold, 1284);
        QCOMPARE(GoldSlider(h)->value(), 0);
        QVERIFY(h.Button(form1::kSaveButton)->isDefault());
        // Only the file dialog has been shown: no Enter variant pressed Save.
        QCOMPARE(h.dialogs.shown.size(), std::size_t{1});
    }

    void emptyBoxClosesWithoutChange_data() {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("enter") << false;
        QTest::newRow("click") << true;
    }

    // With gold 0 the box opens empty, and closing it, by Enter or by a click, stores nothing.
    void emptyBoxClosesWithoutChange() {
        QFETCH(bool, byClick);
        Harness h;
        OpenWith(h, 0);
        OpenGoldBox(h);
        QCOMPARE(GoldBox(h)->text(), QString());
        if (byClick) {
            QTest::mouseClick(GoldBox(h), Qt::LeftButton);
        } else {
            QTest::keyClick(GoldBox(h), Qt::Key_Return);
        }
        QVERIFY(!GoldBox(h)->isVisible());
        QCOMPARE(GoldLabel(h)->text(), u"0"_s);
        // The label still shows 0, and the flag shows that nothing was marked.
        QVERIFY(!h.ValuesChanged());
        QVERIFY(h.Button(form1::kSaveButton)->isDefault());
    }

    // Escape belongs to Exit, also inside an open box.
    void escapeInTheBoxRunsExit() {
        Harness h;
        OpenWith(h, 1285);
        // This step makes an unsaved change, so that Exit has something to ask about.
        QTest::keyClick(GoldSlider(h), Qt::Key_Right);
        OpenGoldBox(h);
        QTest::keyClicks(GoldBox(h), u"7"_s);
        // The confirm prompt is answered with Cancel, which keeps the window and the open box as
        // they were.
        h.dialogs.answers = {Answer::Cancel};
        QTest::keyClick(GoldBox(h), Qt::Key_Escape);
        QCOMPARE(h.dialogs.shown.back().kind, u"confirm"_s);
        QVERIFY(h.dialogs.shown.back().offerCancel);
        QVERIFY(GoldBox(h)->isVisible());
        // Cancel left the typed 7 in place; it was not stored.
        QCOMPARE(GoldBox(h)->text(), u"7"_s);
    }

    // Accepting one box leaves the other open and makes Save the default again, so Enter in
    // the other box then presses Save; a click in it still accepts it.
    void twoBoxesOpen() {
        Harness h;
        OpenWith(h, 1285, 5, 6);
        auto* oilBox = h.Find<EditBox>(form1::kOilRow.Box);
        OpenGoldBox(h);
        QTest::keyClicks(GoldBox(h), u"9"_s);
        // Clicking the oil label opens a second box, and the gold box stays open beside it.
        QTest::mouseClick(h.Find<QLabel>(form1::kOilRow.Label), Qt::LeftButton);
        QVERIFY(GoldBox(h)->isVisible());
        QTest::keyClicks(oilBox, u"8"_s);
        QTest::keyClick(oilBox, Qt::Key_Return);
        QVERIFY(!oilBox->isVisible());
        QVERIFY(GoldBox(h)->isVisible());
        // Enter in the oil box stores 8 for oil only.
        QCOMPARE(h.Entry(1).Oil, 8);
        QVERIFY(h.Button(form1::kSaveButton)->isDefault());

        GoldBox(h)->setFocus();
        // With Save the default again, Enter in the still-open gold box presses Save instead of
        // accepting the box.
        QTest::keyClick(GoldBox(h), Qt::Key_Return);
        QCOMPARE(h.dialogs.shown.back().text, u"SaveGames successful changed!"_s);
        QVERIFY(GoldBox(h)->isVisible());
        // The save leaves the gold box unaccepted, so the typed 9 is not yet stored.
        QCOMPARE(h.Entry(1).Gold, 1285);

        // A click inside the box accepts it whatever the default button is, and stores 9.
        QTest::mouseClick(GoldBox(h), Qt::LeftButton);
        QVERIFY(!GoldBox(h)->isVisible());
        QCOMPARE(h.Entry(1).Gold, 9);
    }

    void boxesCloseWithoutStoring_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("otherSlider") << u"slider"_s;
        QTest::newRow("scenarioPicked") << u"pick"_s;
        QTest::newRow("nameBoxFocused") << u"name"_s;
    }

    // Typed texts stay in the closed boxes; nothing was stored.
    void boxesCloseWithoutStoring() {
        QFETCH(QString, how);
        Harness h;
        OpenWith(h, 1285);
        OpenGoldBox(h);
        QTest::keyClicks(GoldBox(h), u"7"_s);
        // The lumber label click opens a second box, so each way of closing must shut both boxes.
        QTest::mouseClick(h.Find<QLabel>(form1::kLumberRow.Label), Qt::LeftButton);
        if (how == u"slider") {
            QTest::keyClick(h.Find<QSlider>(form1::kLumberRow.Slider), Qt::Key_Right);
        } else if (how == u"pick") {
            h.Pick(1);
        } else {
            QTest::mouseClick(h.Find<EditBox>(form1::kNameBox), Qt::LeftButton);
        }
        QVERIFY(!GoldBox(h)->isVisible());
        QVERIFY(!h.Find<EditBox>(form1::kLumberRow.Box)->isVisible());
        // The typed 7 stays in the hidden gold box, while the entry keeps 1285.
        QCOMPARE(GoldBox(h)->text(), u"7"_s);
        QCOMPARE(h.Entry(1).Gold, 1285);
        QVERIFY(h.Button(form1::kSaveButton)->isDefault());
    }

    // The other scenario is shown; the list and its flags stay as they were.
    void pickingAScenarioMarksNothing() {
        Harness h;
        OpenWith(h, 1285);
        // Picking index 1 fills the name, the three labels and the file name from OLDER.SAV.
        h.Pick(1);
        QCOMPARE(h.Find<EditBox>(form1::kNameBox)->text(), u"Older"_s);
        QCOMPARE(GoldLabel(h)->text(), u"11"_s);
        QCOMPARE(h.Find<QLabel>(form1::kLumberRow.Label)->text(), u"22"_s);
        QCOMPARE(h.Find<QLabel>(form1::kOilRow.Label)->text(), u"33"_s);
        QCOMPARE(h.Find<QLabel>(form1::kFileName)->text(), u"OLDER.SAV"_s);
        h.Pick(0);
        QCOMPARE(h.Find<EditBox>(form1::kNameBox)->text(), u"Game"_s);
        QVERIFY(!h.ValuesChanged());
        // Switching back and forth marks no entry and raises no change flag.
        QVERIFY(!h.Entry(1).Changed && !h.Entry(2).Changed);
    }

    void sameNamesSwitchWithoutMarking() {
        Harness h;
        h.Add({"A.SAV", "Twin", 1, 2, 3});
        // Both savegames share a name, so picks must go by index and not by text.
        h.Add({"B.SAV", "Twin", 4, 5, 6});
        QVERIFY(h.Start());
        h.Open();
        h.Pick(1);
        h.Pick(0);
        QVERIFY(!h.ValuesChanged());
        // Index 0 shows gold 4 from B.SAV, so the list order, not the name, decides which savegame
        // is shown.
        QCOMPARE(GoldLabel(h)->text(), u"4"_s);
    }

    // Each keystroke carries the name into the item, which keeps its place and stays
    // selected; typing the old name back leaves the entry marked.
    void renaming() {
        Harness h;
        OpenWith(h, 1285);
        auto* list = h.Find<QComboBox>(form1::kScenarioList);
        // The spy shows that renaming never raises the list's activated signal the way a user pick
        // would.
        QSignalSpy picked(list, &QComboBox::activated);
        auto* name = h.Find<EditBox>(form1::kNameBox);
        name->setFocus();
        // Moves the cursor to the end without selecting, so the keystroke appends instead of
        // replacing the name.
        name->end(false);
        QTest::keyClick(name, 's');
        QCOMPARE(list->itemText(0), u"Games"_s);
        QCOMPARE(list->itemText(1), u"Older"_s);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->currentText(), u"Games"_s);
        QVERIFY(h.Entry(1).Changed);
        QVERIFY(!h.Entry(2).Changed);
        // Backspace restores the old name, yet the entry stays marked as changed.
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(list->itemText(0), u"Game"_s);
        QVERIFY(h.Entry(1).Changed);
        QCOMPARE(picked.count(), 0);
    }

    void nameBoxTakesTheFieldWidth() {
        Harness h;
        OpenWith(h, 1285);
        auto* name = h.Find<EditBox>(form1::kNameBox);
        name->setFocus();
        name->selectAll();
        // Forty characters are typed over a full selection; only 31 fit in the name field.
        QTest::keyClicks(name, QString(40, u'n'));
        QCOMPARE(name->text(), QString(31, u'n'));
        // The list item is cut to the same 31 characters as the box.
        QCOMPARE(h.Find<QComboBox>(form1::kScenarioList)->itemText(0), QString(31, u'n'));
    }

    // Name bytes of every kind come back byte for byte through an edit and a save.
    void nameBytesRoundTrip() {
        Harness h;
        // The name holds control, DEL and high bytes to test the byte-for-byte round trip.
        const std::string oddName = "\x01\x1F\x7F\x80\xE9\xFF a";
        h.Add({"ODD.SAV", oddName, 1, 2, 3});
        QVERIFY(h.Start());
        h.Open();
        auto* name = h.Find<EditBox>(form1::kNameBox);
        // The box shows the name bytes read through code page 437.
        QCOMPARE(name->text(), QStringFromCp437(oddName));
        name->end(false);
        TypeCharacters(name, u"\u00e9\u20ac\u263a"_s);  // é and ☺ are in code page 437, € is not
        h.Click(form1::kSaveButton);
        // The euro sign, which code page 437 lacks, adds no byte, so only two bytes follow the
        // original name in the saved file.
        QCOMPARE(fixture::NameIn(h.BytesOf("ODD.SAV")), oddName + "\x82\x01");
    }

    // With no scenario selected the slider step and the accept stop at the entry with the
    // error report; the label shows the value already, the box stays open, and the window
    // goes on working.
    void guardErrorWithoutSelectedScenario() {
        Harness h;
        OpenWith(h, 1285);
        auto* list = h.Find<QComboBox>(form1::kScenarioList);
        // An index of -1 leaves the list with no selected scenario, the case the guard reports.
        list->setCurrentIndex(-1);
        QTest::keyClick(GoldSlider(h), Qt::Key_Right);
        QCOMPARE(h.dialogs.shown.back().kind, u"report"_s);
        QCOMPARE(h.dialogs.shown.back().text, kRangeError);
        // The label already shows 2 × 1285 = 2570 from the Right step, although the error report
        // stopped the value from being stored.
        QCOMPARE(GoldLabel(h)->text(), u"2570"_s);

        OpenGoldBox(h);
        QTest::keyClicks(GoldBox(h), u"9"_s);
        QTest::keyClick(GoldBox(h), Qt::Key_Return);
        QCOMPARE(h.dialogs.shown.back().text, kRangeError);
        // The three dialogs are the file dialog and one report each for the slider step and the
        // accept.
        QCOMPARE(h.dialogs.shown.size(), std::size_t{3});
        QVERIFY(GoldBox(h)->isVisible());
        QCOMPARE(GoldLabel(h)->text(), u"9"_s);
        QVERIFY(!h.ValuesChanged());

        // Picking a scenario again lets values be stored: Older's oil of 33 sits at position 0,
        // and Right stores 1 × 1285.
        h.Pick(1);
        QTest::keyClick(h.Find<QSlider>(form1::kOilRow.Slider), Qt::Key_Right);
        QCOMPARE(h.Entry(2).Oil, 1285);
        QVERIFY(h.Entry(2).Changed);
        // No new dialog appears, which shows that the window works normally after the errors.
        QCOMPARE(h.dialogs.shown.size(), std::size_t{3});
    }

    // A screen reader hears the amount the label shows, and setting a value moves the slider
    // as the user would: to the value div 1285, the amount snapped to it.
    void screenReaderHearsAmounts() {
        Harness h;
        OpenWith(h, 1000);
        QAccessibleInterface* gold = QAccessible::queryAccessibleInterface(GoldSlider(h));
        QVERIFY(gold);
        QAccessibleValueInterface* value = gold->valueInterface();
        QVERIFY(value);
        // A screen reader is given the stored 1000, not the slider position 0, and a range of 0 to
        // 65535 in steps of 1285.
        QCOMPARE(value->currentValue().toInt(), 1000);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 65535);
        QCOMPARE(value->minimumStepSize().toInt(), 1285);

        QTest::keyClick(GoldSlider(h), Qt::Key_End);
        QCOMPARE(value->currentValue().toInt(), 65535);

        // 3000 / 1285 rounds down to 2, so the slider moves to 2 and the amount snaps to 2570.
        value->setCurrentValue(3000);
        QCOMPARE(GoldSlider(h)->value(), 2);
        QCOMPARE(GoldLabel(h)->text(), u"2570"_s);
        QCOMPARE(h.Entry(1).Gold, 2570);
        QCOMPARE(value->currentValue().toInt(), 2570);

        // The same position still counts as a move: it snaps the shown amount.
        h.Pick(1);
        // After the pick, the reader hears Older's gold of 11.
        QCOMPARE(value->currentValue().toInt(), 11);
        // 500 falls on position 0, the same position as 11, yet it still snaps the amount to 0,
        // stores it and marks the window as changed.
        value->setCurrentValue(500);
        QCOMPARE(GoldLabel(h)->text(), u"0"_s);
        QCOMPARE(h.Entry(2).Gold, 0);
        QVERIFY(h.ValuesChanged());
    }
};

ARDVANE_WINDOW_TEST_MAIN(Form1Editing)
#include "tst_form1_editing.moc"
