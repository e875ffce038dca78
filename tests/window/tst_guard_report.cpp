/*
 * Checks that an exception thrown from a click handler becomes an error report and that the
 * program keeps running afterwards. Before each test, init creates and shows a fresh button. After
 * each test, cleanup deletes it and unsets the application's dialogs. The data-driven test swaps
 * in scripted dialogs to record each report, while realReportBox lets a real message box open and
 * reads it through ModalWatch. main builds an ArdvaneApplication because Application() casts qApp
 * to that type.
 */
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "modal_watch.h"
#include "scripted_dialogs.h"
#include "store/guard_errors.h"
#include "window/application_title.h"
#include "window/ardvane_application.h"

using ardvane::ApplicationTitle;
using ardvane::ArdvaneApplication;
using namespace Qt::StringLiterals;

// Lets a std::function be stored in a QTest data column.
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// The static_cast is unchecked; it holds only because main makes the application an
// ArdvaneApplication.
ArdvaneApplication& Application() {
    return *static_cast<ArdvaneApplication*>(qApp);
}

}  // namespace

// Errors thrown by handlers end up in the error report, and the program goes on.
class GuardReportTest : public QObject {
    Q_OBJECT

    QPushButton* button_ = nullptr;
    QStringList steps_;  // what the click handler got through

  private slots:
    void init() {
        button_ = new QPushButton(u"&Save"_s);
        button_->show();
        steps_.clear();
    }

    void cleanup() {
        delete button_;
        // Unsets the pointer to the ScriptedDialogs local, which has gone out of scope by now.
        Application().setDialogs(nullptr);
    }

    void reportedAndTheProgramGoesOn_data() {
        QTest::addColumn<std::function<void()>>("fault");
        QTest::addColumn<QString>("report");
        QTest::newRow("range") << std::function<void()>([] { throw ardvane::RangeError(); })
                               << u"Bereichsüberschreitung"_s;
        QTest::newRow("overflow") << std::function<void()>([] {
            throw ardvane::IntegerOverflowError();
        }) << u"Integer-Überlauf"_s;
        QTest::newRow("other_exception")
            << std::function<void()>([] { throw std::runtime_error("kaputt"); }) << u"kaputt"_s;
    }

    void reportedAndTheProgramGoesOn() {
        QFETCH(std::function<void()>, fault);
        QFETCH(QString, report);
        ScriptedDialogs dialogs;
        Application().setDialogs(&dialogs);
        // The button comes fresh from init, so this is its only click handler.
        connect(button_, &QPushButton::clicked, this, [&] {
            steps_ << u"before"_s;
            fault();
            steps_ << u"after"_s;
        });
        // A mouse click and Space each run the handler once; each throw stops it after "before",
        // so "after" never appears.
        QTest::mouseClick(button_, Qt::LeftButton);
        button_->setFocus();
        QTest::keyClick(button_, Qt::Key_Space);
        QCOMPARE(steps_, (QStringList{u"before"_s, u"before"_s}));
        QCOMPARE(dialogs.kinds(), (QStringList{u"report"_s, u"report"_s}));
        QCOMPARE(dialogs.shown.front().text, report);
        // A throw out of the handler must not leave the button drawn as pressed.
        QVERIFY(!button_->isDown());
        bool later = false;
        // A zero timer that still fires shows the event loop keeps dispatching after the two
        // faults.
        QTimer::singleShot(0, this, [&later] { later = true; });
        QTRY_VERIFY(later);
    }

    void realReportBox() {
        connect(button_, &QPushButton::clicked, this,
                [] { throw ardvane::IntegerOverflowError(); });
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ModalWatch<QMessageBox> watch([&](QMessageBox& box) {
            title = box.windowTitle();
            text = box.text();
            icon = box.icon();
            // Return closes the box; without it the modal loop would go on and stayedOpen would be
            // set.
            QTest::keyClick(KeyTarget(box), Qt::Key_Return);
        });
        watch.run([&] { QTest::mouseClick(button_, Qt::LeftButton); });
        QVERIFY(watch.seen);
        QVERIFY(!watch.stayedOpen);
        QCOMPARE(title, ApplicationTitle());
        QCOMPARE(text, u"Integer-Überlauf."_s);
        QCOMPARE(icon, QMessageBox::Critical);
    }
};

int main(int argc, char** argv) {
    ArdvaneApplication application(argc, argv);
    GuardReportTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guard_report.moc"
