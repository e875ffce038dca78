/*
 * Checks how EditBox, a QLineEdit with its own rules, treats text that comes from code and text
 * that a person types, pastes or focuses into. Each test gets two fresh boxes in one window that
 * stays shown and active, so focus and key events reach them as they would in the program. Text
 * set from code bypasses the typing limit and the character filter, and signals only when it
 * differs from what is shown. Keys go through the small Type helpers, so any character can be
 * typed without a matching Qt key code. The focus tests compare how focus arrived with whether all
 * text got selected and whether focusEntered fired.
 */
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/click_gestures.h"
#include "window/cp437.h"
#include "window/toolkit/edit_box.h"

using ardvane::EditBox;
using ardvane::IsCp437QChar;
using namespace Qt::StringLiterals;

namespace {

// Sends one typed character the way a keyboard layout would deliver it.
void TypeCharacter(QWidget* widget, QChar character) {
    // Key_unknown with the character as event text lets characters outside the Qt key table, such
    // as '€' or '中', reach the box just as a layout would deliver them.
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Types `keys`: '\b' is Backspace, every other character is typed as it is.
void Type(QWidget* widget, const QString& keys) {
    for (QChar key : keys) {
        // Backspace needs a real key code, because the box deletes on Key_Backspace and not on a
        // '\b' text event.
        if (key == u'\b') {
            QTest::keyClick(widget, Qt::Key_Backspace);
        } else {
            TypeCharacter(widget, key);
        }
    }
}

}  // namespace

class EditBoxTest : public QObject {
    Q_OBJECT

    QWidget window_;
    // before_ gives focus somewhere to come from, so Tab and Backtab can move it into box_, the
    // box under test.
    EditBox* before_ = nullptr;
    EditBox* box_ = nullptr;

  private slots:
    void initTestCase() {
        window_.resize(200, 80);
        window_.show();
        window_.activateWindow();  // without a window manager nobody else does
        // Widgets of an inactive window receive no FocusIn events, so without this wait the focus
        // tests would see nothing.
        QVERIFY(QTest::qWaitForWindowActive(&window_));
    }

    // Fresh boxes for every test, in a window that stays shown.
    void init() {
        // Boxes are rebuilt per test and deleted in cleanup, so a limit, filter, selection or text
        // cannot carry over into the next test.
        before_ = new EditBox(&window_);
        box_ = new EditBox(&window_);
        before_->setGeometry(10, 10, 180, 24);
        box_->setGeometry(10, 44, 180, 24);
        before_->show();
        box_->show();
    }

    void cleanup() {
        delete before_;
        delete box_;
    }

    // A code text twice the limit of 5 is kept whole, and it causes exactly one textChanged.
    void codeTextStaysWhole() {
        box_->setTypingLimit(5);
        QSignalSpy changed(box_, &QLineEdit::textChanged);
        box_->setTextFromCode(u"1234567890"_s);
        QCOMPARE(box_->text(), u"1234567890"_s);
        QCOMPARE(changed.count(), 1);
    }

    // setSelection(1, 1) selects "b"; setting the same text again must not reset that selection or
    // emit textChanged.
    void equalCodeTextKeepsSelectionAndSignalsNothing() {
        box_->setTextFromCode(u"abc"_s);
        box_->setSelection(1, 1);
        QSignalSpy changed(box_, &QLineEdit::textChanged);
        box_->setTextFromCode(u"abc"_s);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(box_->selectedText(), u"b"_s);
    }

    // Rows give the limit, code texts applied in order, the keys typed at the end and the text
    // expected. For example, in back_under_limit_types_to_limit five Backspaces turn "1234567"
    // into "12", and "xyz" then fills it to exactly 5 as "12xyz". In
    // deleting_works_but_no_regrowth two Backspaces reach "12345", which is at the limit, so "xy"
    // is refused. A limit of 0 accepts all 40 characters.
    void typingLimit_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("codeTexts");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stops_at_limit") << 5 << QStringList{} << u"1234567"_s << u"12345"_s;
        QTest::newRow("long_code_text_cannot_grow")
            << 5 << QStringList{u"1234567"_s} << u"8"_s << u"1234567"_s;
        QTest::newRow("deleting_works_but_no_regrowth")
            << 5 << QStringList{u"1234567"_s} << u"\b\bxy"_s << u"12345"_s;
        QTest::newRow("shorter_code_text_after_longer")
            << 5 << QStringList{u"1234567"_s, u"123456"_s} << u"x"_s << u"123456"_s;
        QTest::newRow("back_under_limit_types_to_limit")
            << 5 << QStringList{u"1234567"_s} << u"\b\b\b\b\bxyz"_s << u"12xyz"_s;
        QTest::newRow("no_limit") << 0 << QStringList{} << QString(40, u'a') << QString(40, u'a');
    }

    void typingLimit() {
        QFETCH(int, limit);
        QFETCH(QStringList, codeTexts);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        box_->setTypingLimit(limit);
        for (const QString& text : codeTexts) {
            box_->setTextFromCode(text);
        }
        box_->setFocus();
        // Focusing from code selects all text (see focusSelectsAll); moving the cursor to the end
        // without a selection makes typing append instead of replacing everything.
        box_->end(false);
        Type(box_, typed);
        QCOMPARE(box_->text(), expected);
    }

    // Rows expect IsCp437QChar to refuse '€' and '中' and to accept '☺'. A paste holding one
    // refused character is dropped whole, while text set from code is never filtered and stays
    // editable: "a" typed then erased, then "b", gives "€€b".
    void characterFilter_data() {
        QTest::addColumn<QString>("codeText");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("typed_refused") << QString() << u"a€b中c"_s << QString() << u"abc"_s;
        QTest::newRow("paste_with_refused_refused_whole")
            << u"ab"_s << QString() << u"x€y"_s << u"ab"_s;
        QTest::newRow("paste_accepted") << u"ab"_s << QString() << u"x☺y"_s << u"abx☺y"_s;
        QTest::newRow("code_text_not_filtered") << u"€€"_s << QString() << QString() << u"€€"_s;
        QTest::newRow("code_text_stays_editable") << u"€€"_s << u"a\bb"_s << QString() << u"€€b"_s;
    }

    void characterFilter() {
        QFETCH(QString, codeText);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        box_->setCharacterFilter(IsCp437QChar);
        box_->setTextFromCode(codeText);
        box_->setFocus();
        box_->end(false);
        Type(box_, typed);
        // Pasting goes through the system clipboard and Ctrl+V, and only runs for rows that name a
        // paste.
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(box_, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(box_->text(), expected);
    }

    // A refused character must leave no trace, not even a textEdited signal.
    void refusedCharacterSignalsNothing() {
        box_->setCharacterFilter(IsCp437QChar);
        box_->setTextFromCode(u"ab"_s);
        box_->setFocus();
        QSignalSpy changed(box_, &QLineEdit::textChanged);
        QSignalSpy edited(box_, &QLineEdit::textEdited);
        TypeCharacter(box_, u'€');
        QCOMPARE(changed.count(), 0);
        QCOMPARE(edited.count(), 0);
    }

    // Rows name how focus arrives, whether that selects all of "hello", and how often focusEntered
    // is expected; a mouse click counts as entering without selecting, and window activation does
    // neither.
    void focusSelectsAll_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("selectsAll");
        QTest::addColumn<int>("entered");
        QTest::newRow("from_code") << u"code"_s << true << 1;
        QTest::newRow("tab") << u"tab"_s << true << 1;
        QTest::newRow("backtab") << u"backtab"_s << true << 1;
        QTest::newRow("mouse_click") << u"mouse"_s << false << 1;
        QTest::newRow("window_activation") << u"activation"_s << false << 0;
    }

    void focusSelectsAll() {
        QFETCH(QString, how);
        QFETCH(bool, selectsAll);
        QFETCH(int, entered);
        box_->setTextFromCode(u"hello"_s);
        before_->setFocus();
        QSignalSpy focusEntered(box_, &EditBox::focusEntered);
        if (how == u"code") {
            box_->setFocus();
        } else if (how == u"tab") {
            // Tab from before_ lands on box_ because box_ follows it in the tab chain, being
            // created after it.
            QTest::keyClick(before_, Qt::Key_Tab);
        } else if (how == u"backtab") {
            box_->setFocus();
            before_->setFocus();
            // Clearing the spy and the selection after the setup focus changes leaves only what
            // the Backtab itself does to be checked.
            focusEntered.clear();
            box_->deselect();
            QTest::keyClick(before_, Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (how == u"mouse") {
            QTest::mouseClick(box_, Qt::LeftButton);
        } else {
            // A hand-made FocusIn with ActiveWindowFocusReason stands for the window becoming
            // active again while box_ already held focus.
            QFocusEvent activation(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(box_, &activation);
        }
        QCOMPARE(box_->selectedText(), selectsAll ? u"hello"_s : QString());
        QCOMPARE(focusEntered.count(), entered);
    }

    // Rows come from the shared click gesture helper: each names a gesture and how many clicked
    // signals it must produce.
    void clicks_data() { ardvane::testing::AddClickGestureRows(); }

    void clicks() {
        QFETCH(QString, gesture);
        QFETCH(int, clicks);
        QSignalSpy clicked(box_, &EditBox::clicked);
        ardvane::testing::PerformClickGesture(box_, gesture);
        QCOMPARE(clicked.count(), clicks);
    }

    // keyDown must fire while the text is still "xy", so a handler can see or act on the text
    // before the key changes it.
    void keyDownComesBeforeTheTextChanges() {
        box_->setTextFromCode(u"xy"_s);
        box_->setFocus();
        box_->end(false);
        QString textAtKeyDown;
        int keyAtKeyDown = 0;
        connect(box_, &EditBox::keyDown, this, [&](int key) {
            keyAtKeyDown = key;
            textAtKeyDown = box_->text();
        });
        QTest::keyClick(box_, Qt::Key_A);
        QCOMPARE(keyAtKeyDown, int(Qt::Key_A));
        QCOMPARE(textAtKeyDown, u"xy"_s);
        QCOMPARE(box_->text(), u"xya"_s);
    }

    // Alt+Q is reported through keyDown but inserts nothing, leaving the letter free for a
    // shortcut.
    void altLetterIsNotTyped() {
        box_->setFocus();
        QSignalSpy keyDown(box_, &EditBox::keyDown);
        QTest::keyClick(box_, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(box_->text(), QString());
        QVERIFY(keyDown.contains(QVariantList{int(Qt::Key_Q)}));
    }
};

QTEST_MAIN(EditBoxTest)
#include "tst_edit_box.moc"
