/*
 * Drives a NotifyingSlider with keys, mouse, wheel and code, and records the slider's position
 * each time it emits userNotified. Each test then compares that list with what its user action
 * should give. A fresh slider is made, focused and connected in init and deleted in cleanup,
 * inside one window that is shown and activated once for the whole run. HandleCentre finds where
 * to press so that the mouse tests grip the handle.
 */
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include "window/toolkit/notifying_slider.h"

using ardvane::NotifyingSlider;

namespace {

// Builds a key event with no modifiers and no text, so a test can send a press or a release on its
// own and mark it as auto-repeated or not.
QKeyEvent KeyEvent(QEvent::Type type, Qt::Key key, bool autoRepeat) {
    return QKeyEvent(type, key, Qt::NoModifier, QString(), autoRepeat);
}

}  // namespace

class NotifyingSliderTest : public QObject {
    Q_OBJECT

    QWidget window_;
    NotifyingSlider* slider_ = nullptr;
    QList<int> notified_;  // the slider's position at each notification

    // Copies the slider's own state into a style option and asks the style where it draws the
    // handle, so the mouse tests press on the handle whatever the style; the orientation is set
    // directly because setUp checks that the slider is horizontal.
    QPoint HandleCentre() const {
        QStyleOptionSlider option;
        option.initFrom(slider_);
        option.orientation = Qt::Horizontal;
        option.minimum = slider_->minimum();
        option.maximum = slider_->maximum();
        option.sliderPosition = slider_->sliderPosition();
        option.sliderValue = slider_->value();
        option.tickPosition = slider_->tickPosition();
        option.subControls = QStyle::SC_SliderHandle | QStyle::SC_SliderGroove;
        return slider_->style()
            ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider_)
            .center();
    }

  private slots:
    void initTestCase() {
        // Wide enough for the slider's geometry, which starts at x 10 and is 211 pixels wide.
        window_.resize(240, 50);
        window_.show();
        window_.activateWindow();  // without a window manager nobody else does
        QVERIFY(QTest::qWaitForWindowActive(&window_));
    }

    void init() {
        slider_ = new NotifyingSlider(&window_);
        slider_->setGeometry(10, 10, 211, 31);
        slider_->show();
        slider_->setFocus();
        notified_.clear();
        // The position is read at the moment of each notification, so each entry is where the
        // slider stood when it notified.
        connect(slider_, &NotifyingSlider::userNotified, this,
                [this] { notified_ << slider_->position(); });
    }

    void cleanup() { delete slider_; }

    // Pins the defaults the other tests' numbers depend on: 52 positions from 0 to 51 and a page
    // step of 1, so Page Down from 5 lands on 4.
    void setUp() {
        QCOMPARE(slider_->orientation(), Qt::Horizontal);
        QCOMPARE(slider_->minimum(), 0);
        QCOMPARE(slider_->maximum(), 51);
        QCOMPARE(slider_->singleStep(), 1);
        QCOMPARE(slider_->pageStep(), 1);
        QCOMPARE(slider_->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(slider_->tickInterval(), 1);
    }

    void keys_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("notified");
        // Each handled key click notifies twice with the same position, once for the step and once
        // when the key is released; a key at either end still notifies both, and a key the slider
        // does not handle notifies nothing.
        QTest::newRow("right") << 5 << int(Qt::Key_Right) << QList<int>{6, 6};
        QTest::newRow("left_at_0_keeps_position") << 0 << int(Qt::Key_Left) << QList<int>{0, 0};
        QTest::newRow("right_at_51") << 51 << int(Qt::Key_Right) << QList<int>{51, 51};
        // With a page step of 1, Page Down on a horizontal slider moves one step down, from 5 to
        // 4.
        QTest::newRow("page_down") << 5 << int(Qt::Key_PageDown) << QList<int>{4, 4};
        QTest::newRow("home") << 7 << int(Qt::Key_Home) << QList<int>{0, 0};
        QTest::newRow("end") << 7 << int(Qt::Key_End) << QList<int>{51, 51};
        QTest::newRow("letter_moves_nothing") << 7 << int(Qt::Key_A) << QList<int>{};
    }

    void keys() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(QList<int>, notified);
        slider_->setValue(start);
        QTest::keyClick(slider_, Qt::Key(key));
        QCOMPARE(notified_, notified);
    }

    // A held key repeats as release/press pairs marked auto-repeat; only the last release ends.
    void heldKeyNotifiesEachRepeatAndOneEnd() {
        slider_->setValue(10);
        auto send = [this](QEvent::Type type, bool autoRepeat) {
            QKeyEvent event = KeyEvent(type, Qt::Key_Right, autoRepeat);
            QApplication::sendEvent(slider_, &event);
        };
        // The first press moves 10 to 11.
        send(QEvent::KeyPress, false);
        // Each repeat pair moves one more step, to 12 and then 13, and its auto-repeat release
        // does not notify.
        for (int repeat = 0; repeat < 2; ++repeat) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        // Only this real release notifies the end, again at 13.
        send(QEvent::KeyRelease, false);
        QCOMPARE(notified_, (QList<int>{11, 12, 13, 13}));
    }

    void dragNotifiesEachStepAndTheRelease() {
        const QPoint grip = HandleCentre();
        QTest::mousePress(slider_, Qt::LeftButton, {}, grip);
        // How many steps each move covers depends on the style's groove, so the test checks the
        // shape of the list rather than exact positions: rising while moving, then the release
        // repeating the final value.
        for (int dx : {1, 9, 18, 27}) {
            QTest::mouseMove(slider_, grip + QPoint(dx, 0));
        }
        QTest::mouseRelease(slider_, Qt::LeftButton, {}, grip + QPoint(27, 0));
        QVERIFY(notified_.size() >= 3);
        QCOMPARE(notified_.last(), slider_->value());
        QCOMPARE(notified_.at(notified_.size() - 2), notified_.last());
        // Stops before the last entry, which equals the one before it.
        for (int i = 1; i + 1 < notified_.size(); ++i) {
            QVERIFY2(notified_[i] > notified_[i - 1], "a drag notifies only moved steps");
        }
    }

    // Pressing and releasing on the handle without moving gives only the release's notification,
    // at the unchanged 3.
    void gripWithoutMovingNotifiesTheRelease() {
        slider_->setValue(3);
        const QPoint grip = HandleCentre();
        QTest::mousePress(slider_, Qt::LeftButton, {}, grip);
        QTest::mouseRelease(slider_, Qt::LeftButton, {}, grip);
        QCOMPARE(notified_, QList<int>{3});
    }

    void trackClickStepsThenEnds() {
        // A point on the groove near the right end, well to the right of the handle at 0.
        const QPoint track(slider_->width() - 10, HandleCentre().y());
        QTest::mousePress(slider_, Qt::LeftButton, {}, track);
        // The press pages one step toward the point, from 0 to 1, and notifies at once; the
        // release then notifies the end.
        QCOMPARE(notified_, QList<int>{1});
        QTest::mouseRelease(slider_, Qt::LeftButton, {}, track);
        QCOMPARE(notified_, (QList<int>{1, 1}));
    }

    void wheelAtTheEndStillNotifies() {
        const QPointF at(20, 15);
        // One notch (-120) downward at 0 cannot move the slider, yet it notifies once, with no
        // separate end as keys and mouse have.
        QWheelEvent wheel(at, slider_->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(slider_, &wheel);
        QCOMPARE(notified_, QList<int>{0});
    }

    void positionsFromCodeNotifyNothing_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("shown");
        QTest::newRow("inside") << 17 << 17;
        QTest::newRow("above_clamps") << 99 << 51;
        QTest::newRow("below_clamps") << -5 << 0;
    }

    // setValue clamps to 0..51 and notifies nothing, so only user actions notify.
    void positionsFromCodeNotifyNothing() {
        QFETCH(int, set);
        QFETCH(int, shown);
        slider_->setValue(set);
        QCOMPARE(slider_->position(), shown);
        QVERIFY(notified_.isEmpty());
    }
};

QTEST_MAIN(NotifyingSliderTest)
#include "tst_notifying_slider.moc"
