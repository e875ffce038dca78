#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "window/toolkit/type_ahead_guard.h"

using ardvane::TypeAheadGuard;
using namespace Qt::StringLiterals;

class TypeAheadGuardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { qApp->installEventFilter(new TypeAheadGuard(qApp)); }

    // Which buttons have clicked, and where the focus is, as soon as Alt+O has been handled.
    void altO_data() {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<QString>("focus");
        QTest::newRow("own_letter_clicks_at_once")
            << QStringList{u"&Open"_s, u"E&xit"_s} << QStringList{u"&Open"_s} << u"box"_s;
        QTest::newRow("shared_letter_only_moves_the_focus")
            << QStringList{u"&Open"_s, u"&Other"_s} << QStringList() << u"&Open"_s;
    }

    void altO() {
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, clicked);
        QFETCH(QString, focus);
        QWidget window;
        auto* box = new QLineEdit(&window);
        box->setObjectName(u"box"_s);
        QStringList clicks;
        int x = 0;
        for (const QString& text : buttons) {
            auto* button = new QPushButton(text, &window);
            button->setObjectName(text);
            button->setGeometry(x += 90, 40, 80, 30);
            connect(button, &QPushButton::clicked, this,
                    [&clicks, button] { clicks << button->text(); });
        }
        window.show();
        window.activateWindow();  // without a window manager nobody else does
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();

        QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);

        QCOMPARE(clicks, clicked);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // A key still on its way to a box that has just closed: its buttons do not answer again.
    void closedWindowTakesNoKeys() {
        QWidget window;
        auto* button = new QPushButton(u"&Ja"_s, &window);
        button->setAutoDefault(true);
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&clicks, &window] {
            ++clicks;
            window.hide();
        });
        window.show();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicks, 1);
    }

    // Keys typed fast into a box with completion can reach the completion list just after it
    // closed; the completer passes them on to the box, and none may be lost.
    void closedCompletionListPassesKeysOn() {
        QWidget window;
        auto* box = new QLineEdit(&window);
        auto* completer = new QCompleter(QStringList{u"/tmp/ardvane"_s}, box);
        box->setCompleter(completer);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QTest::keyClicks(box, u"/tmp/"_s);
        QTRY_VERIFY(completer->popup()->isVisible());
        completer->popup()->hide();

        QTest::keyClick(completer->popup(), Qt::Key_A);

        QCOMPARE(box->text(), u"/tmp/a"_s);
    }
};

QTEST_MAIN(TypeAheadGuardTest)
#include "tst_type_ahead_guard.moc"
