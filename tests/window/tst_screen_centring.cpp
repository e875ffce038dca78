#include <QTest>
#include <memory>

#include "uneven_gaps.h"
#include "window/toolkit/screen_centring.h"

using ardvane::ScreenCentring;

namespace {

constexpr QSize kSize(403, 439);

// Centred before it is shown, as the main window is.
std::unique_ptr<QWidget> CentredBeforeShow() {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(kSize);
    (new ScreenCentring(window.get()))->centre();
    return window;
}

// Centres itself once it has its final size, as a message box does.
class CentredWhenShown : public QWidget {
  public:
    CentredWhenShown() { setFixedSize(kSize); }

  protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        centring_->centre();
    }

  private:
    ScreenCentring* centring_ = new ScreenCentring(this);
};

}  // namespace

// The offscreen platform frames a window as it makes it, at its first show.
class ScreenCentringTest : public QObject {
    Q_OBJECT

  private slots:
    void centredWithTheFrame_data() {
        QTest::addColumn<bool>("beforeShow");
        QTest::newRow("before_show_frame_comes_later") << true;
        QTest::newRow("when_shown_frame_known") << false;
    }

    void centredWithTheFrame() {
        QFETCH(bool, beforeShow);
        const std::unique_ptr<QWidget> window =
            beforeShow ? CentredBeforeShow() : std::make_unique<CentredWhenShown>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->frameGeometry().size() != window->size());
        QVERIFY(IsCentred(*window));
    }

    void aMovedWindowStaysWhereItWasPut() {
        const std::unique_ptr<QWidget> window = CentredBeforeShow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->move(10, 20);
        QTest::qWait(0);
        QCOMPARE(window->pos(), QPoint(10, 20));
    }
};

QTEST_MAIN(ScreenCentringTest)
#include "tst_screen_centring.moc"
