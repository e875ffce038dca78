// Keys typed right after the one that opens a box or the file dialog: the click comes at
// once, and while the box is open the main window takes none of the keys behind it.

#include <QSlider>
#include <QTest>

#include "form1_fixture.h"
#include "typed_ahead.h"

namespace form1 = ardvane::form1;
using namespace Qt::StringLiterals;
using fixture::Harness;

namespace {

// Counts the key presses that have reached a window, blocked or not.
class PressCounter : public QObject {
  public:
    explicit PressCounter(QWindow* window) { window->installEventFilter(this); }
    int presses = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        presses += event->type() == QEvent::KeyPress;
        return false;
    }
};

// While a box is open its modal window stands before the main window, and the events that
// come meanwhile are delivered, as in a real box's own event loop.
void ShowModalStandIn() {
    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QCoreApplication::processEvents();
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<Stroke>)

class Form1TypedAhead : public QObject {
    Q_OBJECT

  private slots:
    void keysBehindTheOpeningKey_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<std::vector<Stroke>>("keys");
        QTest::addColumn<QStringList>("boxes");
        const Stroke altO{Qt::Key_O, Qt::AltModifier};
        const Stroke altI{Qt::Key_I, Qt::AltModifier};
        const Stroke altS{Qt::Key_S, Qt::AltModifier};
        const Stroke altX{Qt::Key_X, Qt::AltModifier};
        const Stroke space{Qt::Key_Space};
        const Stroke escape{Qt::Key_Escape};
        const Stroke enter{Qt::Key_Return};
        const QStringList file{u"file"_s};
        const QStringList confirm{u"confirm"_s};
        const QStringList information{u"information"_s};
        using Keys = std::vector<Stroke>;
        QTest::newRow("alt_o_return")
            << QString::fromLatin1(form1::kOpenButton) << false << Keys{altO, enter} << file;
        QTest::newRow("alt_i_escape") << QString::fromLatin1(form1::kOpenButton) << false
                                      << Keys{altI, escape} << information;
        QTest::newRow("alt_o_escape_unsaved")
            << QString::fromLatin1(form1::kNameBox) << true << Keys{altO, escape} << confirm;
        QTest::newRow("alt_s_escape_unsaved")
            << QString::fromLatin1(form1::kNameBox) << true << Keys{altS, escape} << information;
        QTest::newRow("alt_x_return_unsaved")
            << QString::fromLatin1(form1::kNameBox) << true << Keys{altX, enter} << confirm;
        QTest::newRow("space_on_info_escape") << QString::fromLatin1(form1::kInfoButton) << false
                                              << Keys{space, escape} << information;
        QTest::newRow("enter_on_info_escape") << QString::fromLatin1(form1::kInfoButton) << false
                                              << Keys{enter, escape} << information;
    }

    void keysBehindTheOpeningKey() {
        QFETCH(QString, focus);
        QFETCH(bool, unsaved);
        QFETCH(std::vector<Stroke>, keys);
        QFETCH(QStringList, boxes);
        Harness h;
        h.Add({"ONE.SAV", "One", 1000, 5, 6});
        QVERIFY(h.Start());
        if (unsaved) {
            h.Open();
            QTest::keyClick(h.Find<QSlider>(form1::kGoldRow.Slider), Qt::Key_Right);
            QVERIFY(h.ValuesChanged());
            h.dialogs.shown.clear();
        }
        h.form->findChild<QWidget*>(focus)->setFocus();
        PressCounter arrived(h.form->windowHandle());
        QList<int> pressesAtEachBox;
        h.dialogs.onShow = [&] {
            pressesAtEachBox << arrived.presses;
            ShowModalStandIn();
        };

        TypeAhead(h.form->windowHandle(), keys);
        QCoreApplication::processEvents();

        QCOMPARE(h.dialogs.kinds(), boxes);
        // The box came with the first key; the second was still on its way.
        QCOMPARE(pressesAtEachBox, QList<int>(boxes.size(), 1));
        // Every key has reached the main window, and those behind the box did nothing there.
        QCOMPARE(arrived.presses, int(keys.size()));
        QCOMPARE(h.endCodes, std::vector<int>());
        QVERIFY(h.form->isVisible());
    }
};

ARDVANE_WINDOW_TEST_MAIN(Form1TypedAhead)
#include "tst_form1_typed_ahead.moc"
