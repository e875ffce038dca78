/*
 * Tests ButtonKeyRouter on one window that holds an EditBox and three buttons. Return and keypad
 * Enter should click the default button and Escape the cancel button, but a focused button clicks
 * itself instead. Each data row sets the focus and the state of the default button, presses one
 * key, and checks which buttons emitted clicked and whether the box's keyDown saw the key. init
 * builds fresh widgets and a fresh router for every test function and row, and cleanup deletes
 * them, so no connection or state carries over. Further checks cover keys of other windows and
 * that setting a new default clears the old one's flag.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "window/toolkit/button_key_router.h"
#include "window/toolkit/edit_box.h"

using ardvane::ButtonKeyRouter;
using ardvane::EditBox;
using namespace Qt::StringLiterals;

class ButtonKeyRouterTest : public QObject {
    Q_OBJECT

    QWidget window_;
    // Children of window_, made anew in init and deleted in cleanup; they are only valid between
    // those two calls.
    EditBox* box_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* other_ = nullptr;
    ButtonKeyRouter* router_ = nullptr;

  private slots:
    void initTestCase() {
        window_.resize(300, 100);
        window_.show();
        window_.activateWindow();  // without a window manager nobody else does
        QVERIFY(QTest::qWaitForWindowActive(&window_));
    }

    void init() {
        box_ = new EditBox(&window_);
        save_ = new QPushButton(u"&Save"_s, &window_);
        exit_ = new QPushButton(u"E&xit"_s, &window_);
        other_ = new QPushButton(u"&Info"_s, &window_);
        box_->setGeometry(10, 10, 200, 24);
        save_->setGeometry(10, 50, 80, 30);
        exit_->setGeometry(100, 50, 80, 30);
        other_->setGeometry(190, 50, 80, 30);
        // The object names let keys() find the widget to focus from the row's name and record
        // clicks by name.
        for (auto [widget, name] : {std::pair<QWidget*, QString>{box_, u"box"_s},
                                    {save_, u"save"_s},
                                    {exit_, u"exit"_s},
                                    {other_, u"other"_s}}) {
            widget->setObjectName(name);
            widget->show();
        }
        // Parented to window_ like the widgets, so cleanup removes it with them and each test
        // starts with save as default and exit as cancel.
        router_ = new ButtonKeyRouter(&window_);
        router_->setDefaultButton(save_);
        router_->setCancelButton(exit_);
    }

    // Deleting the buttons also drops the connections keys() made, whose lambdas hold a reference
    // to that function's local click list.
    void cleanup() { qDeleteAll(window_.findChildren<QObject*>(Qt::FindDirectChildrenOnly)); }

    // focus and clicked are object names, clicked empty meaning no click; saveIs is one of
    // enabled, disabled, hidden or unset.
    void keys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("saveIs");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<bool>("boxSeesKey");
        // Held as int because the columns are int; keys() casts them back to Qt::Key and keyboard
        // modifiers.
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        const int return_ = Qt::Key_Return;
        const int escape = Qt::Key_Escape;
        QTest::newRow("return_clicks_default")
            << u"box"_s << return_ << none << u"enabled"_s << u"save"_s << false;
        QTest::newRow("keypad_enter_clicks_default")
            << u"box"_s << int(Qt::Key_Enter) << keypad << u"enabled"_s << u"save"_s << false;
        // Only unmodified Return, or Enter with the keypad modifier, is routed; with Shift or Ctrl
        // the key goes on to the box.
        QTest::newRow("shift_return_reaches_box")
            << u"box"_s << return_ << int(Qt::ShiftModifier) << u"enabled"_s << u""_s << true;
        QTest::newRow("ctrl_return_reaches_box")
            << u"box"_s << return_ << int(Qt::ControlModifier) << u"enabled"_s << u""_s << true;
        QTest::newRow("escape_clicks_cancel")
            << u"box"_s << escape << none << u"enabled"_s << u"exit"_s << false;
        // Escape works from the cancel button alone, with no default button set.
        QTest::newRow("escape_without_default")
            << u"box"_s << escape << none << u"unset"_s << u"exit"_s << false;
        // A default button that is disabled, hidden or unset clicks nothing, and the box receives
        // Return.
        QTest::newRow("disabled_default_lets_return_through")
            << u"box"_s << return_ << none << u"disabled"_s << u""_s << true;
        QTest::newRow("hidden_default_lets_return_through")
            << u"box"_s << return_ << none << u"hidden"_s << u""_s << true;
        QTest::newRow("no_default_lets_return_through")
            << u"box"_s << return_ << none << u"unset"_s << u""_s << true;
        // With a button focused, Return clicks that button, not the default.
        QTest::newRow("focused_button_clicks_itself")
            << u"other"_s << return_ << none << u"enabled"_s << u"other"_s << false;
        QTest::newRow("focused_default_clicks_itself")
            << u"save"_s << return_ << none << u"enabled"_s << u"save"_s << false;
        QTest::newRow("other_keys_pass")
            << u"box"_s << int(Qt::Key_A) << none << u"enabled"_s << u""_s << true;
    }

    // Applies the row's default-button state before focusing, records each clicked button by name,
    // presses the key once, and checks that keyDown was emitted with the key as its only argument.
    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, saveIs);
        QFETCH(QString, clicked);
        QFETCH(bool, boxSeesKey);
        if (saveIs == u"disabled") {
            save_->setEnabled(false);
        } else if (saveIs == u"hidden") {
            save_->hide();
        } else if (saveIs == u"unset") {
            router_->setDefaultButton(nullptr);
        }
        QWidget* target = window_.findChild<QWidget*>(focus);
        target->setFocus();
        QStringList clicks;
        for (QPushButton* button : {save_, exit_, other_}) {
            connect(button, &QPushButton::clicked, this,
                    [&clicks, button] { clicks << button->objectName(); });
        }
        QSignalSpy boxKeys(box_, &EditBox::keyDown);
        QTest::keyPress(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks, clicked.isEmpty() ? QStringList() : QStringList{clicked});
        QCOMPARE(boxKeys.contains(QVariantList{key}), boxSeesKey);
    }

    // Enter that reached the box ends there, even when the box's key-down handler has made a
    // default button again on the way.
    void enterSeenByTheBoxPressesNoButton() {
        router_->setDefaultButton(nullptr);
        connect(box_, &EditBox::keyDown, this, [this] { router_->setDefaultButton(save_); });
        box_->setFocus();
        QSignalSpy saveClicks(save_, &QPushButton::clicked);
        // First Return: there is no default yet, so the box gets it and its handler makes save the
        // default; that same key must not click save.
        QTest::keyClick(box_, Qt::Key_Return);
        QCOMPARE(saveClicks.count(), 0);
        // Second Return finds save as the default and clicks it once, which shows the handler
        // really did set it.
        QTest::keyClick(box_, Qt::Key_Return);
        QCOMPARE(saveClicks.count(), 1);
    }

    // Return and Escape sent to a separate top-level QLineEdit, outside window_, must click
    // neither save nor exit.
    void keysOfOtherWindowsAreLeftAlone() {
        QLineEdit elsewhere;
        elsewhere.show();
        QSignalSpy saveClicks(save_, &QPushButton::clicked);
        QSignalSpy exitClicks(exit_, &QPushButton::clicked);
        QTest::keyClick(&elsewhere, Qt::Key_Return);
        QTest::keyClick(&elsewhere, Qt::Key_Escape);
        QCOMPARE(saveClicks.count() + exitClicks.count(), 0);
    }

    // setDefaultButton moves the isDefault flag: the old default loses it when another button, or
    // null, is set.
    void atMostOneDefaultButton() {
        QCOMPARE(router_->defaultButton(), save_);
        QVERIFY(save_->isDefault());
        router_->setDefaultButton(other_);
        QVERIFY(!save_->isDefault());
        QVERIFY(other_->isDefault());
        router_->setDefaultButton(nullptr);
        QCOMPARE(router_->defaultButton(), nullptr);
        QVERIFY(!other_->isDefault());
    }
};

QTEST_MAIN(ButtonKeyRouterTest)
#include "tst_button_key_router.moc"
