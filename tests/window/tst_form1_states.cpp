// The window's two states after each command, its first activation, and the keys that reach
// its buttons.

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "form1_fixture.h"
#include "window/toolkit/edit_box.h"

using ardvane::EditBox;
namespace form1 = ardvane::form1;
using namespace Qt::StringLiterals;
using fixture::Harness;

namespace {

// The title the window must show after its first activation; firstActivationRunsOnce checks that
// it does not change later.
const QString kCaption = u"\"Warcraft 2\" Ardvane v1.0"_s;

// Writes flags as 1 or 0 so that state lines can be compared as plain text.
QString Flag(bool on) {
    return on ? u"1"_s : u"0"_s;
}

// One line per control: the properties that make up the window's state.
QStringList StateOf(const Harness& h) {
    auto* list = h.Find<QComboBox>(form1::kScenarioList);
    // The items are read in list order and joined with '|'; an empty list gives "items=" and a
    // current index of -1.
    QStringList items;
    for (int k = 0; k < list->count(); ++k) {
        items << list->itemText(k);
    }
    auto* name = h.Find<EditBox>(form1::kNameBox);
    QStringList lines{
        u"ComboBox1 enabled=%1 items=%2 current=%3"_s.arg(Flag(list->isEnabled()), items.join(u'|'),
                                                          QString::number(list->currentIndex())),
        u"Edit1 enabled=%1 text=%2"_s.arg(Flag(name->isEnabled()), name->text())};
    // The sliders, then the labels, then the boxes, one line per row each, in the same order as
    // kEmptyState and kLoadedState; changing this order means reordering both lists.
    for (const auto& row : form1::kValueRows) {
        auto* s = h.Find<QSlider>(row.Slider);
        lines << u"%1 enabled=%2 position=%3"_s.arg(
            QLatin1StringView(row.Slider), Flag(s->isEnabled()), QString::number(s->value()));
    }
    for (const auto& row : form1::kValueRows) {
        auto* l = h.Find<QLabel>(row.Label);
        lines << u"%1 text=%2 hint=%3"_s.arg(QLatin1StringView(row.Label), l->text(), l->toolTip());
    }
    for (const auto& row : form1::kValueRows) {
        auto* b = h.Find<EditBox>(row.Box);
        lines << u"%1 visible=%2 text=%3"_s.arg(QLatin1StringView(row.Box), Flag(b->isVisible()),
                                                b->text());
    }
    // Label5 is the name under which kFileName is written in the expected lists.
    lines << u"Label5 text=%1"_s.arg(h.Find<QLabel>(form1::kFileName)->text());
    // The buttons are written as Save, Exit, Open and Info, which the expected lists spell as
    // BitBtn1, BitBtn2, BitBtn3 and Button1.
    for (const char* button :
         {form1::kSaveButton, form1::kExitButton, form1::kOpenButton, form1::kInfoButton}) {
        auto* b = h.Button(button);
        lines << u"%1 enabled=%2 default=%3"_s.arg(QLatin1StringView(button), Flag(b->isEnabled()),
                                                   Flag(b->isDefault()));
    }
    return lines;
}

// With nothing loaded, every editing control is disabled, the value boxes are hidden, and only
// Exit, Open and Info can be pressed, with Open as the default button.
const QStringList kEmptyState{
    u"ComboBox1 enabled=0 items= current=-1"_s,
    u"Edit1 enabled=0 text="_s,
    u"TrackBar1 enabled=0 position=0"_s,
    u"TrackBar2 enabled=0 position=0"_s,
    u"TrackBar3 enabled=0 position=0"_s,
    u"Label1 text= hint="_s,
    u"Label2 text= hint="_s,
    u"Label3 text= hint="_s,
    u"Edit2 visible=0 text="_s,
    u"Edit3 visible=0 text="_s,
    u"Edit4 visible=0 text="_s,
    u"Label5 text="_s,
    u"BitBtn1 enabled=0 default=0"_s,
    u"BitBtn2 enabled=1 default=0"_s,
    u"BitBtn3 enabled=1 default=1"_s,
    u"Button1 enabled=1 default=0"_s,
};

// Three savegames, added oldest first; the list shows them newest first.
void AddThree(Harness& h) {
    // The file names mix upper and lower case in ".SAV", and the values sit at and around the ends
    // of the 0 to 65535 range.
    h.Add({"OLDEST.SAV", "Alpha", 1000, 2570, 65535});
    h.Add({"middle.sav", "Beta", 0, 1284, 1285});
    h.Add({"Newest.Sav", "Gamma", 65534, 2569, 7});
}

// The tooltip the value labels carry only while a savegame is loaded; in the empty state they have
// none.
const QString kHint = u"click here to change..."_s;

// After opening, the newest savegame, Gamma, is current and its values are shown: 65534 puts its
// slider at 50, 2569 at 1 and 7 at 0. Save becomes the default button and the value boxes stay
// hidden.
const QStringList kLoadedState{
    u"ComboBox1 enabled=1 items=Gamma|Beta|Alpha current=0"_s,
    u"Edit1 enabled=1 text=Gamma"_s,
    u"TrackBar1 enabled=1 position=50"_s,
    u"TrackBar2 enabled=1 position=1"_s,
    u"TrackBar3 enabled=1 position=0"_s,
    u"Label1 text=65534 hint="_s + kHint,
    u"Label2 text=2569 hint="_s + kHint,
    u"Label3 text=7 hint="_s + kHint,
    u"Edit2 visible=0 text="_s,
    u"Edit3 visible=0 text="_s,
    u"Edit4 visible=0 text="_s,
    u"Label5 text=Newest.Sav"_s,
    u"BitBtn1 enabled=1 default=1"_s,
    u"BitBtn2 enabled=1 default=0"_s,
    u"BitBtn3 enabled=1 default=0"_s,
    u"Button1 enabled=1 default=0"_s,
};

// Each value is one action that statesAfterCommands performs in the order its data row lists them.
enum class Step {
    Open,
    OpenCancelled,
    OpenOtherEmptyFolder,
    OpenFolderOfUnreadableEntries,
    Exit,
    Close,
    TypeInValueBox
};

// "*.SAV" entries that the scan lists and the reader drops, one of each kind, and no savegame
// beside them.
void MakeUnreadableEntries(Harness& h, const QTemporaryDir& folder) {
    // The folder path is turned into local 8-bit bytes with encodeName so that the POSIX calls get
    // the name as the file system holds it.
    const std::string path = QFile::encodeName(folder.path()).toStdString() + '/';
    // A failed QVERIFY here returns only from this helper; the test goes on and the failure is
    // still recorded.
    QVERIFY(mkdir((path + "Dir.SAV").c_str(), 0700) == 0);
    // The entries are a directory, a link to a missing target, a link to a file of five bytes that
    // is no savegame, and a real savegame whose opening for reading is made to fail through the
    // harness.
    QVERIFY(symlink((path + "nothing").c_str(), (path + "W.SAV").c_str()) == 0);
    fixture::WriteFile(path + "target", "bytes", fixture::kFirstStamp);
    QVERIFY(symlink((path + "target").c_str(), (path + "L.SAV").c_str()) == 0);
    fixture::WriteFile(path + "U.SAV", fixture::SaveGameFile{}.Bytes(), fixture::kFirstStamp);
    // The failure is keyed by the bare file name, so only U.SAV is refused and the other entries
    // go through the normal read.
    h.files.failOpenForReading.insert("U.SAV");
}

}  // namespace

class Form1States : public QObject {
    Q_OBJECT

  private slots:
    // The last column lists the dialogs shown, in order, by kind: each open attempt shows one file
    // dialog, and Exit or Close shows none.
    void statesAfterCommands_data() {
        QTest::addColumn<bool>("withSaveGames");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QStringList>("state");
        QTest::addColumn<QStringList>("boxKinds");
        using Steps = QList<Step>;
        QTest::newRow("atStart") << true << Steps{} << kEmptyState << QStringList{};
        QTest::newRow("opened") << true << Steps{Step::Open} << kLoadedState
                                << QStringList{u"file"_s};
        QTest::newRow("openedFolderWithoutSaveGames")
            << false << Steps{Step::Open} << kEmptyState << QStringList{u"file"_s};
        QTest::newRow("dialogCancelledAtStart")
            << true << Steps{Step::OpenCancelled} << kEmptyState << QStringList{u"file"_s};
        // Cancelling the dialog while a savegame is loaded still returns the window to the empty
        // state.
        QTest::newRow("dialogCancelledWhenLoaded")
            << true << Steps{Step::Open, Step::OpenCancelled} << kEmptyState
            << QStringList{u"file"_s, u"file"_s};
        QTest::newRow("otherFolderWithoutSaveGames")
            << true << Steps{Step::Open, Step::OpenOtherEmptyFolder} << kEmptyState
            << QStringList{u"file"_s, u"file"_s};
        QTest::newRow("folderOfUnreadableEntries")
            << false << Steps{Step::OpenFolderOfUnreadableEntries} << kEmptyState
            << QStringList{u"file"_s};
        QTest::newRow("folderOfUnreadableEntriesWhenLoaded")
            << true << Steps{Step::Open, Step::OpenFolderOfUnreadableEntries} << kEmptyState
            << QStringList{u"file"_s, u"file"_s};
        QTest::newRow("openedTwice") << true << Steps{Step::Open, Step::Open} << kLoadedState
                                     << QStringList{u"file"_s, u"file"_s};
        QTest::newRow("exitWhenLoaded")
            << true << Steps{Step::Open, Step::Exit} << kEmptyState << QStringList{u"file"_s};
        QTest::newRow("closedWhenLoaded")
            << true << Steps{Step::Open, Step::Close} << kEmptyState << QStringList{u"file"_s};
        // Text typed into an open value box is dropped on the way back to the empty state, and
        // that box is hidden again.
        QTest::newRow("valueBoxEmptiedByOpen")
            << true << Steps{Step::Open, Step::TypeInValueBox, Step::OpenCancelled} << kEmptyState
            << QStringList{u"file"_s, u"file"_s};
    }

    void statesAfterCommands() {
        QFETCH(bool, withSaveGames);
        QFETCH(QList<Step>, steps);
        QFETCH(QStringList, state);
        QFETCH(QStringList, boxKinds);
        Harness h;
        if (withSaveGames) {
            AddThree(h);
        }
        QVERIFY(h.Start());
        // One temporary folder per run serves both folder steps; it starts empty, so x.SAV never
        // exists in it.
        QTemporaryDir otherFolder;
        for (Step step : steps) {
            switch (step) {
                case Step::Open:
                    h.Open();
                    break;
                case Step::OpenCancelled:
                    // A queued nullopt answers the next file dialog as cancelled, while a queued
                    // path answers it as that chosen file.
                    h.dialogs.files.push_back(std::nullopt);
                    h.Click(form1::kOpenButton);
                    break;
                case Step::OpenOtherEmptyFolder:
                    h.dialogs.files.push_back(otherFolder.filePath(u"x.SAV"_s));
                    h.Click(form1::kOpenButton);
                    break;
                case Step::OpenFolderOfUnreadableEntries:
                    MakeUnreadableEntries(h, otherFolder);
                    h.dialogs.files.push_back(otherFolder.filePath(u"x.SAV"_s));
                    h.Click(form1::kOpenButton);
                    break;
                case Step::Exit:
                    h.Click(form1::kExitButton);
                    break;
                case Step::Close:
                    // close() returns true only when the window accepts the close.
                    QVERIFY(h.form->close());
                    break;
                case Step::TypeInValueBox:
                    QTest::mouseClick(h.Find<QLabel>(form1::kLumberRow.Label), Qt::LeftButton);
                    // The click on the label has already shown the box, so the keys go into the
                    // box; the check below makes sure they were typed.
                    QTest::keyClicks(h.Find<EditBox>(form1::kLumberRow.Box), u"42"_s);
                    QCOMPARE(h.Find<EditBox>(form1::kLumberRow.Box)->text(), u"42"_s);
                    break;
            }
        }
        QCOMPARE(StateOf(h), state);
        QCOMPARE(h.dialogs.kinds(), boxKinds);
        // No row, not even the one that types 42, may change a stored value.
        QVERIFY(!h.ValuesChanged());
    }

    // Nothing of the loaded state changed a savegame on its way back to the empty state.
    void releaseWritesNothing() {
        Harness h;
        AddThree(h);
        // The bytes are read before Start, so anything written while the window loads, opens or is
        // cancelled would show as a difference.
        const std::string before = h.BytesOf("Newest.Sav");
        QVERIFY(h.Start());
        h.Open();
        h.dialogs.files.push_back(std::nullopt);
        h.Click(form1::kOpenButton);
        QCOMPARE(h.BytesOf("Newest.Sav"), before);
    }

    // The file dialog starts at the file chosen last; a cancelled dialog keeps it.
    void dialogStartsAtTheLastChosenFile() {
        Harness h;
        AddThree(h);
        QVERIFY(h.Start());
        h.Open();
        h.dialogs.files.push_back(std::nullopt);
        h.Click(form1::kOpenButton);
        h.Open();
        const QString chosen = h.folder.filePath(u"any.SAV"_s);
        // The three file dialogs are the first Open, the cancelled one and the second Open.
        QCOMPARE(h.dialogs.kinds(), (QStringList{u"file"_s, u"file"_s, u"file"_s}));
        // The dialog text is its starting path: the home folder with a trailing slash the first
        // time, then the file Open chose in h.folder, which a cancelled dialog does not change.
        QCOMPARE(h.dialogs.shown[0].text, QDir::homePath() + u'/');
        QCOMPARE(h.dialogs.shown[1].text, chosen);
        QCOMPARE(h.dialogs.shown[2].text, chosen);
    }

    void openedWindowHasTheFocusInTheNameBox() {
        Harness h;
        AddThree(h);
        QVERIFY(h.Start());
        h.Open();
        auto* name = h.Find<EditBox>(form1::kNameBox);
        // QTRY_VERIFY keeps retrying because focus arrives through the event loop after Open
        // returns; the whole name must then be selected.
        QTRY_VERIFY(name->hasFocus());
        QCOMPARE(name->selectedText(), u"Gamma"_s);
    }

    // A file name of bytes that are no UTF-8 shows as Qt decodes file names.
    void fileNameShownAsDecoded() {
        Harness h;
        // The lone 0xE9 byte is not valid UTF-8; the expected text is built with
        // QFile::decodeName, so the test does not fix one decoded form.
        const std::string fileName = "caf\xE9.SAV";
        h.Add({fileName, "Cafe", 1, 2, 3});
        QVERIFY(h.Start());
        h.Open();
        QCOMPARE(h.Find<QLabel>(form1::kFileName)->text(), QFile::decodeName(fileName.c_str()));
    }

    void firstActivationRunsOnce() {
        Harness h;
        QVERIFY(h.Start());
        QCOMPARE(h.form->windowTitle(), kCaption);
        // Start activates the window once, which loads the configuration, sets the caption and
        // gives Open the focus.
        QCOMPARE(h.configurationLoads, 1);
        QTRY_VERIFY(h.Button(form1::kOpenButton)->hasFocus());

        // Info, a cancelled Open and switching to another window and back must not run the
        // first-activation work again.
        h.Click(form1::kInfoButton);
        h.dialogs.files.push_back(std::nullopt);
        h.Click(form1::kOpenButton);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        h.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.form.get()));

        QCOMPARE(h.form->windowTitle(), kCaption);
        QCOMPARE(h.configurationLoads, 1);
    }

    // Return on a control that is not a button presses the default button, Save, which answers
    // that there is nothing to save; a focused button takes Return itself.
    void enterPressesTheDefaultButton_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("text");
        QTest::newRow("nameBoxPressesSave")
            << QString::fromLatin1(form1::kNameBox) << u"Nothing to save at now!"_s;
        QTest::newRow("sliderPressesSave")
            << QString::fromLatin1(form1::kLumberRow.Slider) << u"Nothing to save at now!"_s;
        QTest::newRow("scenarioListPressesSave")
            << QString::fromLatin1(form1::kScenarioList) << u"Nothing to save at now!"_s;
        QTest::newRow("focusedButtonTakesIt")
            << QString::fromLatin1(form1::kInfoButton) << u"I M P O R T A N T"_s;
    }

    void enterPressesTheDefaultButton() {
        QFETCH(QString, focused);
        QFETCH(QString, text);
        Harness h;
        AddThree(h);
        QVERIFY(h.Start());
        h.Open();
        // The dialog shown by Open is cleared, so only the dialog that Return opens is counted.
        h.dialogs.shown.clear();
        auto* control = h.form->findChild<QWidget*>(focused);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        QCOMPARE(h.dialogs.shown.size(), std::size_t{1});
        QCOMPARE(h.dialogs.shown[0].kind, u"information"_s);
        QVERIFY(h.dialogs.shown[0].text.startsWith(text));
        // No end code means the window was not ended.
        QVERIFY(h.endCodes.empty());
    }

    void escapePressesExit() {
        Harness h;
        AddThree(h);
        QVERIFY(h.Start());
        h.Open();
        QTest::keyClick(h.Find<EditBox>(form1::kNameBox), Qt::Key_Escape);
        // Escape ends the window with code 0, the same as Exit, even while the name box has the
        // focus.
        QCOMPARE(h.endCodes, std::vector<int>{0});
    }

    // A null kind means no dialog is expected and the end code is checked instead; a null text
    // means the dialog text is not compared.
    void mnemonics_data() {
        QTest::addColumn<char>("letter");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::vector<int>>("endCodes");
        QTest::newRow("AltS") << 's' << u"information"_s << u"Nothing to save at now!"_s
                              << std::vector<int>{};
        QTest::newRow("AltX") << 'x' << QString() << QString() << std::vector<int>{0};
        QTest::newRow("AltO") << 'o' << u"file"_s << QString() << std::vector<int>{};
        QTest::newRow("AltI") << 'i' << u"information"_s << QString() << std::vector<int>{};
    }

    // Alt with the underlined letter clicks its button, also from inside the name box, and
    // types nothing there.
    void mnemonics() {
        QFETCH(char, letter);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(std::vector<int>, endCodes);
        Harness h;
        AddThree(h);
        QVERIFY(h.Start());
        h.Open();
        h.dialogs.shown.clear();
        // The queued cancel answers the file dialog that Alt+O opens; the other letters leave it
        // unused.
        h.dialogs.files.push_back(std::nullopt);
        auto* name = h.Find<EditBox>(form1::kNameBox);
        QTest::keyClick(name, letter, Qt::AltModifier);
        if (kind.isNull()) {
            QTRY_COMPARE(h.endCodes, endCodes);
            QVERIFY(h.dialogs.shown.empty());
        } else {
            QTRY_COMPARE(h.dialogs.shown.size(), std::size_t{1});
            QCOMPARE(h.dialogs.shown[0].kind, kind);
            if (!text.isNull()) {
                QCOMPARE(h.dialogs.shown[0].text, text);
            }
        }
        // For Save and Info the name box must still read Gamma, so the letter was not typed into
        // it; Alt+O's cancel empties the window and Alt+X ends it, so neither is checked here.
        if (letter == 's' || letter == 'i') {
            QCOMPARE(name->text(), u"Gamma"_s);
        }
    }

    void tabOrder() {
        Harness h;
        AddThree(h);
        QVERIFY(h.Start());
        h.Open();
        for (const auto& row : form1::kValueRows) {
            // Clicking every label shows every value box, so the boxes are visible and enter the
            // tab chain.
            QTest::mouseClick(h.Find<QLabel>(row.Label), Qt::LeftButton);
        }
        h.Find<QSlider>(form1::kGoldRow.Slider)->setFocus();
        QStringList visited;
        // Twelve Tab presses record thirteen names, so the last one must be the gold slider again,
        // closing the cycle of twelve controls.
        for (int k = 0; k < 12; ++k) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        visited << QApplication::focusWidget()->objectName();
        QStringList cycle;
        for (const char* name :
             {form1::kGoldRow.Slider, form1::kLumberRow.Slider, form1::kOilRow.Slider,
              form1::kGoldRow.Box, form1::kLumberRow.Box, form1::kOilRow.Box, form1::kNameBox,
              form1::kSaveButton, form1::kExitButton, form1::kOpenButton, form1::kScenarioList,
              form1::kInfoButton, form1::kGoldRow.Slider}) {
            cycle << QString::fromLatin1(name);
        }
        QCOMPARE(visited, cycle);
    }
};

ARDVANE_WINDOW_TEST_MAIN(Form1States)
#include "tst_form1_states.moc"
